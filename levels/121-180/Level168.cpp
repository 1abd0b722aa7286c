// A locked phone with a keypad: typing on the keys only clicks. The hand brought to the phone's
// fingerprint sensor unlocks it, which wins; the level has no fail.
#include "levels/LevelSupport.h"

class Level168 : public levels::Level {
    ZERBIN_LEVEL(Level168)
public:
    void Start() override {
        OnDrop(_trigger, "Object", [this](engine::GameObject&) { OnHandOnSensor(); });
        OnTap(_phoneButtonTs, [](std::size_t) { levels::Sound("phone_key"); });
    }

private:
    engine::Task<> OnHandOnSensor() {
        _hand->Interactable = false;
        co_await Wait(500ms, RealTime);
        Hide(_phoneButtons);
        Win(0);
        levels::Sound("169_tus_kilidi");
    }

    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _trigger);
    ZERBIN_FIELD(engine::Ref<Dragger>, _hand);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _phoneButtons);
    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, _phoneButtonTs);
};

ZERBIN_REGISTER_COMPONENT(Level168)
