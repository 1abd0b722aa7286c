// Level 5: Lily is sad: a cockroach sits by her birthday cake. Smashing the cake on it makes
// her laugh and clap.
#include "levels/LevelSupport.h"

class Level5 : public LevelBase {
    ZERBIN_COMPONENT(Level5)
public:
    void Start() override {
        levels::Sound("Lily - Sad");
        _lilyAnimController->PlayStandardAnim(_lily2SadController, "");
        cake->GameObject().GetComponent<TriggerEmitter>()->OnTriggerEnter2d.Add([this](engine::Collider2D& other) {
            if (other.GameObject().CompareTag("Player")) Smash(other.GameObject());
        });
    }

    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_lily2SadController", _lily2SadController);
        f("cake", cake);
        f("cakes", cakes);
    }

private:
    engine::Task<> Smash(engine::Ref<engine::GameObject> target) {
        levels::Sound("Cake Smash");
        cake->Interactable = false;
        cake->ResetPosition();
        ExtensionMethods::ReplaceWith(target, cake->Transform().GetChild(0)->GameObject());
        levels::Sound("Lily - mutlu gulme");
        co_await engine::Delay(_lilyAnimController->PlayStandardAnimAndGetLength("lily_clapping"));
        _lilyAnimController->PlayIdleLookingAtUsRandom();
        ExtensionMethods::ReplaceWith(cakes[0], cakes[1]);
        Win(2);
    }

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lily2SadController;
    engine::Ref<Dragger> cake;
    std::vector<engine::Ref<engine::GameObject>> cakes;
};

ZERBIN_REGISTER_COMPONENT(Level5)
