// Level 172: Gymmy and Rock lift weights against each other. The spider dropped on Rock's
// place makes Rock let his dumbbell fall, and Gymmy wins.
#include "levels/LevelSupport.h"

class Level172 : public levels::Level {
    ZERBIN_LEVEL(Level172)
public:
    void Start() override {
        _gymmyAnimController->PlayAnim("level172_gimmy_lifting");
        _rockAnimController->PlayAnim("level172_rock_lifting");
        OnDrop(_trigger, "Object", [this](engine::GameObject&) { OnRockScared(); });
    }

private:
    engine::Task<> OnRockScared() {
        _trigger->SetEnabled(false);
        _rockAnimController->PlayAnim("level172_rock_sad");
        _rockDumble->SetParent(nullptr, true);
        engine::DOMoveY(*_rockDumble, -1.5f, 1).SetRelative().SetEase(engine::Ease::InSine);
        engine::DORotate(*_rockDumble, {0, 0, 0}, 1);
        co_await Wait(600ms, RealTime);
        _gymmyAnimController->PlayAnim("level172_gimmy_lifting_happy");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<GymmyAnimController>, _gymmyAnimController);
    ZERBIN_FIELD(engine::Ref<RockAnimController>, _rockAnimController);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _trigger);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _rockDumble);
};

ZERBIN_REGISTER_COMPONENT(Level172)
