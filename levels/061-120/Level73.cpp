// Level 73: Lily is angry at a stack of plates. Shaking the phone twice breaks the plates step
// by step, and Lily is happy.
#include "levels/LevelSupport.h"

class Level73 : public levels::Level {
    ZERBIN_LEVEL(Level73)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level73_lily_angry");
        _shakeDetector->onShake.Add([this] { OnShake(); });
    }

private:
    // Each shake breaks the stack shown one step; the detector rests while a break plays.
    engine::Task<> OnShake() {
        ++_cnt;
        if (_cnt >= 3) co_return;
        std::size_t k = static_cast<std::size_t>(_cnt - 1);
        _shakeDetector->Interactable = false;
        engine::DOShakePosition(*_tables[k], 0.5f, 0.1f, 10, 90, false, true);
        co_await Wait(500ms, RealTime);
        Replace(_tables[k], _tables[k + 1]);
        _shakeDetector->Interactable = true;
        levels::Sound("73_tabaklar_kirilma");
        if (_cnt == 2) {
            State(_lilyAnimController, _lilyRAC, "level73_lily_happy");
            Win(1.5f);
        }
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<ShakeDetector>, _shakeDetector);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::Transform>>, _tables, 3);
    int _cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level73)
