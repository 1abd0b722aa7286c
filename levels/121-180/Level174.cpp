// Level 174: the astronaut dog has no helmet. The glass takes the fish bowl's water; the
// empty bowl on the dog's head is his helmet.
#include "levels/LevelSupport.h"

// Runs a two-step puzzle from two drop targets: a drop on the full bowl starts the pour, and a
// drop on the dog puts the helmet on and wins. No flag records that the pour is finished. OnHelmet
// accepts whichever "Object2" drop reaches the dog, so the order of the steps rests on which
// objects are on show, which OnPour changes.
class Level174 : public levels::Level {
    ZERBIN_LEVEL(Level174)
public:
    void Start() override {
        _astroAnimController->PlayAnim("level174_rirerero_ sad");
        _drWorryAnimController->PlayAnim("level174_drworry_worried");
        OnDrop(_bowlFull, "Object", [this](engine::GameObject& glass) { OnPour(glass); });
        OnDrop(_astro, "Object2", [this](engine::GameObject& bowl) { OnHelmet(bowl); });
        levels::Sound("Worry - hmm");
    }

private:
    engine::Task<> OnPour(engine::GameObject& glass) {
        Replace(glass, _emptyGlass);
        Replace(_bowlFull, _bowlWithSplash);
        levels::Sound("23- sulama sesi");
        co_await Wait(2000ms, RealTime);
        // Both results wait for the splash to end, so the empty bowl and the filled glass appear
        // together, two seconds after the drop.
        Replace(_bowlWithSplash, _bowlEmpty);
        Replace(_emptyGlass, _fullGlass);
    }

    engine::Task<> OnHelmet(engine::GameObject& bowl) {
        Replace(bowl, _bowlHelmet);
        _astroAnimController->PlayAnim("level174_rirerero_happy");
        _drWorryAnimController->PlayAnim("level174_drworry_happy");
        Win(1.5f);
        levels::Sound("jump_pop");
        // The win is already requested, so this wait just spaces the two sounds.
        co_await Wait(500ms, RealTime);
        levels::Sound("Worry_ha_ha_ha");
    }

    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drWorryAnimController);
    ZERBIN_FIELD(engine::Ref<RirerEroAnimController>, _astroAnimController);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _bowlFull);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _bowlWithSplash);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _bowlEmpty);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _emptyGlass);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _fullGlass);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _astro);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _bowlHelmet);
};

ZERBIN_REGISTER_COMPONENT(Level174)
