// Level 135: the Martian hides a third eye. Poked three times with the stick, it opens it.
#include "levels/LevelSupport.h"

class Level135 : public levels::Level {
    ZERBIN_LEVEL(Level135)
public:
    void Start() override {
        _astroAnimController->PlayAnim("level135_rirerero_suspicious");
        _martianAnimController->PlayAnim("level135_martian_idle");
        OnDrop(_martian, "Object", [this](engine::GameObject&) { Poke(); });
        levels::Sound("Dog_hmm");
    }

private:
    // One poke: the stick is locked from the poke until 1000 ms after it has been sent back,
    // so no poke can arrive while one is under way.
    engine::Task<> Poke() {
        if (over) co_return;
        ++_cnt;
        _stick->Interactable = false;
        _stick->Dragging = false;
        levels::Sound("28- pinch igne batma");
        if (_cnt == 3) {
            over = true;
            co_await Wait(StateLength(_martianAnimController, _martianRAC, "level135_martian_eye_poking"), RealTime);
            _astroAnimController->PlayAnim("level135_rirerero_surprised");
            _martianAnimController->PlayAnim("level135_martian_third_eye");
            Win(1.5f);
            levels::Sound("Blip");
        } else {
            co_await Wait(StateLength(_martianAnimController, _martianRAC, "level135_martian_eye_poking"), RealTime);
            _martianAnimController->PlayAnim("level135_martian_idle");
        }
        _stick->ResetPosition();
        co_await Wait(1000ms, RealTime);
        _stick->Interactable = true;
    }

    ZERBIN_FIELD(engine::Ref<RirerEroAnimController>, _astroAnimController);
    ZERBIN_FIELD(engine::Ref<MartianAnimController>, _martianAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _martianRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _martian);
    ZERBIN_FIELD(engine::Ref<Dragger>, _stick);
    int _cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level135)
