// Level 85: Lily and Bobba wonder why the car does not start. The fuel poured into the tank
// starts the motor.
#include "levels/LevelSupport.h"

class Level85 : public levels::Level {
    ZERBIN_LEVEL(Level85)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level85_lily_thinking");
        State(_bubbaAnimController, _bubbaRAC, "level85_bobba_thinking");
        OnDrop(_lid, "Object", [this](engine::GameObject& can) { Refuel(can); });
    }

private:
    // The lid's object is swapped out at the first entry, so its relay reports nothing more.
    engine::Task<> Refuel(engine::GameObject& can) {
        Hide(can);
        Replace(_lid->GameObject(), _lidOpen);
        levels::Sound("85_fuel");
        co_await Wait(3000ms, RealTime);
        Replace(_lidOpen, _exhaust);
        Replace(_motors[0], _motors[1]);
        State(_lilyAnimController, _lilyRAC2, "level82_lily_happy");
        State(_bubbaAnimController, _bubbaRAC, "level85_bobba_happy");
        Win(1.5f);
        levels::Sound("85_araba_calisma");
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC2);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bubbaRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _lid);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _lidOpen);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _exhaust);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _motors, 2);
};

ZERBIN_REGISTER_COMPONENT(Level85)
