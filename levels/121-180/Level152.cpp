// Level 152: angry, hungry Bobba frightens Lily. Three donuts do not calm him; he goes on with
// the plate and finally eats the table.
#include "levels/LevelSupport.h"

// Feeds Bobba through three drop handlers on the same trigger, one for each tag. Every handler
// awaits Feed, which puts the food in his hand and lasts as long as the eating state, and then
// hides the food and plays the next angry state. The handlers form a chain: the third donut makes
// the plate interactable, the plate does so for the table, and the table wins.
class Level152 : public levels::Level {
    ZERBIN_LEVEL(Level152)
public:
    void Start() override {
        PlaySoundConsecutively({"43_ bobba angry", "Lily  Fail"}, _cts.Token());
        State(_lilyAnimController, _lilyRAC, "level152_lily_frightened");
        State(_bubbaAnimController, _bubbaRAC, "level152_bobba_angry");
        OnDrop(_bubba, "Object", [this](engine::GameObject& donut) { EatDonut(&donut); });
        OnDrop(_bubba, "Object2", [this](engine::GameObject& plate) { EatPlate(&plate); });
        OnDrop(_bubba, "Object3", [this](engine::GameObject& table) { EatTable(&table); });
    }

    // Cancels the token given to the opening sounds; the waits in Feed do not use it.
    void OnDestroy() override { _cts.Cancel(); }

private:
    // The Ref is taken by value, so the coroutine keeps its own copy to use after the wait.
    engine::Task<> EatDonut(engine::Ref<engine::GameObject> donut) {
        // Counted before Feed is awaited, so the plate is released as the third donut lands, not
        // once it is eaten.
        if (++_donutCnt == 3) _plate->Interactable = true;
        co_await Feed(donut, "level152_bobba_eating_1");
        _bubbaAnimController->PlayAnim("level152_bobba_angry_1");
        Hide(donut);
        if (_donutCnt == 3) State(_lilyAnimController, _lilyRAC, "level152_lily_less_frightened");
    }

    engine::Task<> EatPlate(engine::Ref<engine::GameObject> plate) {
        // Also set ahead of the wait: the table can be offered while the plate is still being
        // eaten.
        _table->Interactable = true;
        co_await Feed(plate, "level152_bobba_eating_2");
        _bubbaAnimController->PlayAnim("level152_bobba_angry_2");
        Hide(plate);
    }

    engine::Task<> EatTable(engine::Ref<engine::GameObject> table) {
        co_await Feed(table, "level152_bobba_eating_3");
        Hide(table);
        _bubbaAnimController->PlayAnim("level152_bobba_angry_3");
        State(_lilyAnimController, _lilyRAC, "level152_lily_surprised");
        levels::Sound("26 - burb");
        Win(1.5f);
    }

    // Bobba takes `food` in his back hand and eats it for the length of `eatingState`.
    engine::Task<> Feed(engine::Ref<engine::GameObject> food, std::string eatingState) {
        const auto length = StateLength(_bubbaAnimController, _bubbaRAC, eatingState);
        // One of two sounds at random: 0.3 gives the first, 0.5 the second.
        levels::Sound(engine::Random::Value() < 0.5f ? "152- eat donut" : "Yemek yeme");
        // Precondition: the food carries a Dragger.
        Dragger* dragger = food->GetComponent<Dragger>();
        dragger->SetEnabled(false);
        dragger->Interactable = false;
        engine::Transform& t = food->Transform();
        // As a child of the arm target the food follows the hand; position and angles are set
        // after the parent, so they decide where it ends up.
        t.SetParent(_bubbaBackArmTarget.Get());
        t.SetPosition(_bubbaBackArmTarget->Position());
        t.SetEulerAngles({0, 0, 100});
        co_await Wait(length, RealTime);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bubbaRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _bubba);
    ZERBIN_FIELD(engine::Ref<Dragger>, _plate);
    ZERBIN_FIELD(engine::Ref<Dragger>, _table);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _bubbaBackArmTarget);
    int _donutCnt = 0;
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level152)
