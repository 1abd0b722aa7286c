// Level 152: angry, hungry Bobba frightens Lily. Three donuts do not calm him; he goes on with
// the plate and finally eats the table.
#include "levels/LevelSupport.h"

class Level152 : public LevelBase {
    ZERBIN_COMPONENT(Level152)
public:
    void Start() override {
        PlaySoundConsecutively({"43_ bobba angry", "Lily  Fail"}, _cts.Token());
        _lilyAnimController->PlayStandardAnim(_lilyRAC, "level152_lily_frightened");
        _bubbaAnimController->PlayStandardAnim(_bubbaRAC, "level152_bobba_angry");
        _bubba->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnBubbaEntered(other); });
    }

    void OnDestroy() override { _cts.Cancel(); }

    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_lilyRAC", _lilyRAC);
        f("_bubbaAnimController", _bubbaAnimController);
        f("_bubbaRAC", _bubbaRAC);
        f("_bubba", _bubba);
        f("_plate", _plate);
        f("_table", _table);
        f("_bubbaBackArmTarget", _bubbaBackArmTarget);
    }

private:
    void OnBubbaEntered(engine::Collider2D& other) {
        engine::GameObject& food = other.GameObject();
        if (food.CompareTag("Object"))
            EatDonut(&food);
        else if (food.CompareTag("Object2"))
            EatPlate(&food);
        else if (food.CompareTag("Object3"))
            EatTable(&food);
    }

    engine::Task<> EatDonut(engine::Ref<engine::GameObject> donut) {
        if (++_donutCnt == 3) _plate->Interactable = true;
        co_await Feed(donut, "level152_bobba_eating_1");
        _bubbaAnimController->PlayAnim("level152_bobba_angry_1");
        donut->SetActive(false);
        if (_donutCnt == 3) _lilyAnimController->PlayStandardAnim(_lilyRAC, "level152_lily_less_frightened");
    }

    engine::Task<> EatPlate(engine::Ref<engine::GameObject> plate) {
        _table->Interactable = true;
        co_await Feed(plate, "level152_bobba_eating_2");
        _bubbaAnimController->PlayAnim("level152_bobba_angry_2");
        plate->SetActive(false);
    }

    engine::Task<> EatTable(engine::Ref<engine::GameObject> table) {
        co_await Feed(table, "level152_bobba_eating_3");
        table->SetActive(false);
        _bubbaAnimController->PlayAnim("level152_bobba_angry_3");
        _lilyAnimController->PlayStandardAnim(_lilyRAC, "level152_lily_surprised");
        levels::Sound("26 - burb");
        Win(1.5f);
    }

    // Bobba takes `food` in his back hand and eats it for the length of `eatingState`.
    engine::Task<> Feed(engine::Ref<engine::GameObject> food, std::string eatingState) {
        const int length = _bubbaAnimController->PlayAndGetLength(_bubbaRAC, eatingState, 1, 0);
        levels::Sound(engine::Random::Value() < 0.5f ? "152- eat donut" : "Yemek yeme");
        Dragger* dragger = food->GetComponent<Dragger>();
        dragger->SetEnabled(false);
        dragger->Interactable = false;
        engine::Transform& t = food->Transform();
        t.SetParent(_bubbaBackArmTarget.Get());
        t.SetPosition(_bubbaBackArmTarget->Position());
        t.SetEulerAngles({0, 0, 100});
        co_await engine::Delay(length);
    }

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilyRAC;
    engine::Ref<BobbaAnimController> _bubbaAnimController;
    std::shared_ptr<engine::AnimatorController> _bubbaRAC;
    engine::Ref<TriggerEmitter> _bubba;
    engine::Ref<Dragger> _plate;
    engine::Ref<Dragger> _table;
    engine::Ref<engine::Transform> _bubbaBackArmTarget;
    int _donutCnt = 0;
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level152)
