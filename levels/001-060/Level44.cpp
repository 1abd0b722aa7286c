// Level 44: Dr Worry's house has no power. The tiles on its wall only turn; raising the house
// up to the power line frees the switch, and flipping the switch powers the house.
#include "levels/LevelSupport.h"

class Level44 : public LevelBase {
    ZERBIN_COMPONENT(Level44)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_drWorryAnimController", _drWorryAnimController);
        f("_drRAC", _drRAC);
        f("_shapes", _shapes);
        f("_switch", _switch);
        f("_powerElecktrics", _powerElecktrics);
        f("_room", _room);
        f("_limit", _limit);
    }

    void Start() override {
        levels::Sound("Worry - hmm");
        _drWorryAnimController->PlayStandardAnim(_drRAC, "level44_drworry_sad");
        for (const engine::Ref<Toucher>& shape : _shapes) {
            engine::Ref<Toucher> pressed = shape;
            shape->onPress.Add([pressed] { TurnShape(*pressed); });
        }
        _switch->onPress.Add([this] { OnSwitch(); });
    }

    // Once the house has been above the line, the switch stays usable.
    void Update() override {
        if (_done) return;
        if (_room->Position().y <= _limit->Position().y) return;
        _done = true;
        _switch->Interactable = true;
    }

private:
    static void TurnShape(Toucher& shape) {
        engine::DORotate(shape.Transform(), {0, 0, 90}, 0).SetRelative();
        levels::Sound("44_do\u0308nme sesi");
    }

    void OnSwitch() {
        _switch->Interactable = false;
        _switch->Transform().SetLocalScale({1, -1, 0});
        levels::Sound("Shift kolu");
        _powerElecktrics->SetActive(true);
        levels::Sound("44_electric");
        _drWorryAnimController->PlayStandardAnim(_drRAC, "level44_drworry_happy");
        Win(1.5f);
    }

    engine::Ref<DrWorryAnimController> _drWorryAnimController;
    std::shared_ptr<engine::AnimatorController> _drRAC;
    std::vector<engine::Ref<Toucher>> _shapes;
    engine::Ref<Toucher> _switch;
    engine::Ref<engine::GameObject> _powerElecktrics;
    engine::Ref<engine::Transform> _room;
    engine::Ref<engine::Transform> _limit;
    bool _done = false;
};

ZERBIN_REGISTER_COMPONENT(Level44)
