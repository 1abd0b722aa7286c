// Level 115: a lion stands there. Taps make it kick, the third makes it angry; pulling its mane
// off shows that it is a lion cub in disguise, which walks to its place and wins.
#include "levels/LevelSupport.h"

class Level115 : public levels::Level {
    ZERBIN_LEVEL(Level115)
public:
    void Start() override {
        OnTap(_lion, [this] { LionTapped(); });
        _lionMane->DragStartedEvent.Add([this] { ManeOff(); });
    }

private:
    // Taps during a kick meet a lion that is not interactable and are not counted.
    engine::Task<> LionTapped() {
        if (++_cnt == 3) {
            Replace(_lion, _lionAngry);
            levels::Sound("115_Roar");
            co_return;
        }
        _lion->Interactable = false;
        engine::DORotate(*_lionLeg, {0, 0, -30}, 0.5f).SetLoops(2, engine::LoopType::Yoyo);
        co_await Wait(1000ms, RealTime);
        _lion->Interactable = true;
    }

    engine::Task<> ManeOff() {
        _lionMane->Interactable = false;
        engine::DOMoveY(_lionMane->Transform(), -1.7f, 1).SetRelative().SetEase(engine::Ease::InSine);
        levels::Sound("appear");
        co_await Wait(1000ms, RealTime);
        engine::DOMove(*_lionbaby, _lionbabyPos->Position(), 1).SetEase(engine::Ease::Linear);
        Win(2);
    }

    ZERBIN_FIELD(engine::Ref<Toucher>, _lion);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _lionLeg);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _lionAngry);
    ZERBIN_FIELD(engine::Ref<Dragger>, _lionMane);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _lionbaby);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _lionbabyPos);
    int _cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level115)
