// Level 118: a frog sits by a soda bottle. Holding the bottle for more than 4 s shakes it until
// it sprays; the spray reaches the frog and wins.
#include "levels/LevelSupport.h"

class Level118 : public levels::Level {
    ZERBIN_LEVEL(Level118)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level118_lily_idle");
        OnTap(_bottle, [this] { Pressed(); });
        _bottle->onRelease.Add([this] { _t.Kill(false); });
        OnDrop(_bottleFlushed, "Player", [this](engine::GameObject&) { Sprayed(); });
        levels::Sound("118_frog_croak");
    }

    // The bottle sprays once it has been held for more than 4 s of game time in one press.
    void Update() override {
        if (_bottleDone || !_bottle->isPressing()) return;
        if (engine::Time::time - startTime <= 4.0) return;
        _bottleDone = true;
        Replace(_bottle, _bottleFlushed);
    }

private:
    void Pressed() {
        startTime = static_cast<float>(engine::Time::time);
        _t.Kill(false);  // a press never leaves an earlier shake running
        _t = engine::DOShakePosition(_bottle->Transform(), 0.3f, engine::Vector3{0.25f, 1, 0}, 10, 90, true)
                 .SetLoops(-1, engine::LoopType::Yoyo);
        levels::Sound("118_calkalama");
    }

    engine::Task<> Sprayed() {
        Replace(_bottleFlushed, _bottleSplash);
        Hide(_bottleCap);
        State(_lilyAnimController, _lilyRAC, "level118_lily_laugh");
        levels::Sound("118_firlama");
        co_await Wait(500ms, RealTime);
        levels::Sound("Lily - kikirdeme");
        co_await Wait(500ms, RealTime);
        Hide(_bottleSplash);
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _bottle);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _bottleFlushed);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _bottleSplash);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _bottleCap);
    float startTime = 0;
    bool _bottleDone = false;
    engine::Tween _t;
};

ZERBIN_REGISTER_COMPONENT(Level118)
