// Level 180: a pot burns on the stove and Granny is terrified. Water makes the fire worse; the
// lid from the cupboard smothers it.
#include "levels/LevelSupport.h"

class Level180 : public levels::Level {
    ZERBIN_LEVEL(Level180)
public:
    void Start() override {
        _grannyAnimController->PlayAnim("level180_granny_terrified");
        levels::Sound("180_granny_no");
        OnTap(_counter, [this] { OnCupboard(); });
        OnDrop(_pot, "Object", [this](engine::GameObject& lid) { OnLid(lid); });
        OnDrop(_pot, "Object2", [this](engine::GameObject& water) { OnWater(water); });
    }

private:
    void OnCupboard() {
        _counter->Interactable = false;
        Show(_closetOpen);
        levels::Sound("101_tikirt");
    }

    // The pot takes one thing: whichever of the lid and the water reaches it first decides,
    // so the level never both wins and fails.
    engine::Task<> OnLid(engine::GameObject& lid) {
        if (!Decide()) co_return;
        Replace(lid, _potLid);
        Hide(_flameSmall);
        _grannyAnimController->PlayAnim("level180_granny_happy");
        Win(1.5f);
        levels::Sound("180_pot");
        co_await Wait(300ms, RealTime);
        levels::Sound("Granny_oh");
    }

    engine::Task<> OnWater(engine::GameObject& water) {
        if (!Decide()) co_return;
        Replace(water, _waterPouring);
        levels::Sound("180_water_fire");
        co_await Wait(800ms, RealTime);
        Replace(_flameSmall, _flameBig);
        Hide(_waterPouring);
        Show(_clouds);
        co_await Wait(300ms, RealTime);
        _grannyAnimController->PlayAnim("level180_granny_burned");
        Show(_smokes);
        Res(0.5f);
        levels::Sound("Granny_crying");
    }

    ZERBIN_FIELD(engine::Ref<GrannyAnimController>, _grannyAnimController);
    ZERBIN_FIELD(engine::Ref<Toucher>, _counter);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _closetOpen);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _pot);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _potLid);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _flameSmall);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _flameBig);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _waterPouring);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _clouds);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _smokes);
};

ZERBIN_REGISTER_COMPONENT(Level180)
