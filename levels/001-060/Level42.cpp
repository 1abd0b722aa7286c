// Level 42: Bobba hogs the sofa in front of the TV. Each drink he is given he drinks; after the
// fourth he has to run off, and Lily gets the sofa and her channel.
#include "levels/LevelSupport.h"

class Level42 : public LevelBase {
    ZERBIN_COMPONENT(Level42)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_lilyRAC", _lilyRAC);
        f("_bubbaAnimController", _bubbaAnimController);
        f("_bubbaRAC", _bubbaRAC);
        f("_bubba", _bubba);
        f("_bubbaCoke", _bubbaCoke);
        f("_sofaLayer", _sofaLayer);
        f("_bubbaPositions", _bubbaPositions);
        f("_tvScenes", _tvScenes);
    }

    void Start() override {
        levels::Sound("Lily - sinirli");
        _lilyAnimController->PlayStandardAnim(_lilyRAC, "level42_lily_sitting_angry");
        _bubbaAnimController->PlayStandardAnim(_bubbaRAC, "level42_bobba_sitting_happy");
        _bubba->OnTriggerEnter2d.Add([this](engine::Collider2D& other) {
            if (!other.GameObject().CompareTag("Object")) return;
            OnDrink(engine::Ref<engine::GameObject>(other.GameObject()));
        });
    }

private:
    // Drinks given while another is being drunk count too. The first drink whose wait ends with
    // four or more given starts the run; once he runs he takes no more drinks.
    engine::Task<> OnDrink(engine::Ref<engine::GameObject> drink) {
        if (over) co_return;
        ++cnt;
        drink->SetActive(false);
        _bubbaCoke->SetActive(true);
        _bubbaAnimController->PlayStandardAnim(_bubbaRAC, "level42_bobba_sitting_drinking");
        levels::Sound("42_drink");
        co_await engine::Delay(1500);
        if (over) co_return;
        _bubbaCoke->SetActive(false);
        if (cnt < 4) {
            _bubbaAnimController->PlayStandardAnim(_bubbaRAC, "level42_bobba_sitting_happy");
            co_return;
        }
        over = true;
        levels::Sound("42_Huuuuh");
        _sofaLayer->SetSortingOrder(0);
        engine::Transform& bubba = _bubbaAnimController->Transform();
        bubba.SetPosition(_bubbaPositions[0]->Position());
        bubba.SetLocalScale({-1, 1, 0});
        _bubbaAnimController->PlayStandardAnim(_bubbaRAC, "level42_bobba_running");
        engine::DOMove(bubba, _bubbaPositions[1]->Position(), 3).SetEase(engine::Ease::InSine);
        co_await engine::Delay(1000);
        ExtensionMethods::ReplaceWith(_tvScenes[0], _tvScenes[1]);
        _lilyAnimController->PlayStandardAnim(_lilyRAC, "level42_lily_sitting_happy");
        levels::Sound("Lily - kikirdeme");
        Win(1.5f);
    }

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilyRAC;
    engine::Ref<BobbaAnimController> _bubbaAnimController;
    std::shared_ptr<engine::AnimatorController> _bubbaRAC;
    engine::Ref<TriggerEmitter> _bubba;
    engine::Ref<engine::GameObject> _bubbaCoke;
    engine::Ref<engine::SpriteRenderer> _sofaLayer;
    std::vector<engine::Ref<engine::Transform>> _bubbaPositions;
    std::vector<engine::Ref<engine::GameObject>> _tvScenes;
    int cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level42)
