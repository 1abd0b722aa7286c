// Level 42: Bobba hogs the sofa in front of the TV. Each drink he is given he drinks; after the
// fourth he has to run off, and Lily gets the sofa and her channel.
#include "levels/LevelSupport.h"

class Level42 : public levels::Level {
    ZERBIN_LEVEL(Level42)
public:
    void Start() override {
        levels::Sound("Lily - sinirli");
        State(_lilyAnimController, _lilyRAC, "level42_lily_sitting_angry");
        State(_bubbaAnimController, _bubbaRAC, "level42_bobba_sitting_happy");
        OnDrop(_bubba, "Object", [this](engine::GameObject& drink) { OnDrink(drink); });
    }

private:
    // Drinks given while another is being drunk count too. The first drink whose wait ends with
    // four or more given starts the run (a count that jumped past four still does); once he
    // runs he takes no more drinks.
    engine::Task<> OnDrink(engine::Ref<engine::GameObject> drink) {
        if (over) co_return;
        ++cnt;
        Hide(drink);
        Show(_bubbaCoke);
        State(_bubbaAnimController, _bubbaRAC, "level42_bobba_sitting_drinking");
        levels::Sound("42_drink");
        co_await Wait(1500ms, RealTime);
        if (over) co_return;
        Hide(_bubbaCoke);
        if (cnt < 4) {
            State(_bubbaAnimController, _bubbaRAC, "level42_bobba_sitting_happy");
            co_return;
        }
        over = true;
        levels::Sound("42_Huuuuh");
        _sofaLayer->SetSortingOrder(0);
        engine::Transform& bubba = _bubbaAnimController->Transform();
        bubba.SetPosition(_bubbaPositions[0]->Position());
        bubba.SetLocalScale({-1, 1, 0});
        State(_bubbaAnimController, _bubbaRAC, "level42_bobba_running");
        engine::DOMove(bubba, _bubbaPositions[1]->Position(), 3).SetEase(engine::Ease::InSine);
        co_await Wait(1000ms, RealTime);
        Replace(_tvScenes[0], _tvScenes[1]);
        State(_lilyAnimController, _lilyRAC, "level42_lily_sitting_happy");
        levels::Sound("Lily - kikirdeme");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bubbaRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _bubba);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _bubbaCoke);
    ZERBIN_FIELD(engine::Ref<engine::SpriteRenderer>, _sofaLayer);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::Transform>>, _bubbaPositions, 2);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _tvScenes, 2);
    int cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level42)
