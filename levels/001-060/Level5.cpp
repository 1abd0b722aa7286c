// Level 5: Lily is sad: a cockroach sits by her birthday cake. Smashing the cake on it makes
// her laugh and clap.
#include "levels/LevelSupport.h"

// Start makes Lily sad and listens on the cake's own trigger; the cockroach that meets it is
// passed to Smash. That coroutine swaps the cockroach for a child of the cake, lets the clapping
// play out, and only then changes the cakes and wins.
class Level5 : public levels::Level {
    ZERBIN_LEVEL(Level5)
public:
    void Start() override {
        levels::Sound("Lily - Sad");
        State(_lilyAnimController, _lily2SadController, "");
        OnDrop(*cake->GameObject().GetComponent<TriggerEmitter>(), "Player",
               [this](engine::GameObject& cockroach) { Smash(&cockroach); });
    }

private:
    engine::Task<> Smash(engine::Ref<engine::GameObject> target) {
        levels::Sound("Cake Smash");
        cake->Interactable = false;
        cake->ResetPosition();
        // The cake's first child takes the cockroach's place, so the order of its children matters
        // here.
        Replace(target, *cake->Transform().GetChild(0));
        levels::Sound("Lily - mutlu gulme");
        // The call both starts the clapping and returns its length, so the pause follows the clip
        // if that is changed.
        co_await Wait(levels::Ms(_lilyAnimController->PlayStandardAnimAndGetLength("lily_clapping")), RealTime);
        _lilyAnimController->PlayIdleLookingAtUsRandom();
        Replace(cakes[0], cakes[1]);
        Win(2);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lily2SadController);
    ZERBIN_FIELD(engine::Ref<Dragger>, cake);
    // Index 0 is hidden and index 1 shown once the clapping is over.
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, cakes, 2);
};

ZERBIN_REGISTER_COMPONENT(Level5)
