// Level 184: Gymmy is angry until the chicken dropped into his bowl makes him eat happily.
#include "levels/LevelSupport.h"

// Waits for a single kind of drop, the chicken on the bowl, and answers it with a fixed chain: two
// seconds of eating, the happy pose, then the win. There is no losing path.
class Level184 : public levels::Level {
    ZERBIN_LEVEL(Level184)
public:
    void Start() override {
        _gymmyAnimController->PlayAnim("level184_gimmy_angry");
        levels::Sound("184_Gymmy_disagree");
        OnDrop(_bowl, "Object", [this](engine::GameObject& chicken) { return Eat(chicken); });
    }

private:
    engine::Task<> Eat(engine::GameObject& chicken) {
        Replace(chicken, _chickenPieces);
        _gymmyAnimController->PlayAnim("level184_gimmy_eating");
        Show(_chickenBiteGymmy);
        levels::Sound("26 - eat");
        co_await Wait(2000ms, RealTime);
        _gymmyAnimController->PlayAnim("level184_gimmy_happy");
        Hide(_chickenBiteGymmy);
        // Comes after the eating wait, so the win is not requested while the bite is still on
        // show.
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<GymmyAnimController>, _gymmyAnimController);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _bowl);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _chickenPieces);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _chickenBiteGymmy);
};

ZERBIN_REGISTER_COMPONENT(Level184)
