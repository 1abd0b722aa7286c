// Level 38: Dr Worry's potion. The potions go into his bottle in one order only: green, red,
// then the blue one once it has been spun in the machine, then purple. Any other order makes
// the bottle explode.
#include "levels/LevelSupport.h"

class Level38 : public LevelBase {
    ZERBIN_COMPONENT(Level38)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_drWorryAnimController", _drWorryAnimController);
        f("_drlevel38RAC", _drlevel38RAC);
        f("_bottle", _bottle);
        f("_bottleColors", _bottleColors);
        f("_explosion", _explosion);
        f("_machineClosedDoor", _machineClosedDoor);
        f("_machineOpenDoor", _machineOpenDoor);
        f("_machineTurning", _machineTurning);
        f("_machine", _machine);
    }

    void Start() override {
        _drWorryAnimController->PlayStandardAnim(_drlevel38RAC, "level38_drworry_idle");
        _machineClosedDoor->onPress.Add([this] {
            ExtensionMethods::ReplaceWith(&_machineClosedDoor->GameObject(), _machineOpenDoor);
            levels::Sound("banyo dolabi acma");
        });
        _machine->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnMachineEnter(other); });
        _bottle->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnBottleEnter(other); });
    }

private:
    // The blue potion is spun once in the open machine.
    engine::Task<> OnMachineEnter(engine::Collider2D& other) {
        if (other.GameObject().Name() != "blue" || !_machineOpenDoor->ActiveSelf()) co_return;
        engine::Ref<engine::GameObject> potion(&other.GameObject());
        _machine->SetEnabled(false);
        potion->SetActive(false);
        ExtensionMethods::ReplaceWith(_machineOpenDoor, &_machineClosedDoor->GameObject());
        _machineTurning->SetActive(true);
        levels::Sound("36_whoosh");
        co_await engine::Delay(1500);
        _machineTurning->SetActive(false);
        ExtensionMethods::ReplaceWith(&_machineClosedDoor->GameObject(), _machineOpenDoor);
        potion->SetActive(true);
        potion->Transform().GetChild(0)->GameObject().SetActive(true);
        ++index;
        levels::Sound("hint");
    }

    engine::Task<> OnBottleEnter(engine::Collider2D& other) {
        if (over || !other.GameObject().CompareTag("Object")) co_return;
        engine::Ref<engine::GameObject> potion(&other.GameObject());
        engine::Ref<Dragger> dragger(potion->GetComponent<Dragger>());
        dragger->Interactable = false;
        co_await engine::Delay(300);
        dragger->ResetPosition();
        // A potion that reached the bottle while the outcome of another was being decided.
        if (over) co_return;
        const std::string& name = potion->Name();
        const bool inOrder = (name == "green" && index == 0) || (name == "red" && index == 1) ||
                             (name == "blue" && index == 3) || (name == "purple" && index == 4);
        if (!inOrder) {
            over = true;
            _explosion->Transform().SetPosition(_bottle->Transform().Position());
            _explosion->SetActive(true);
            potion->SetActive(false);
            levels::Sound("38_poof");
            Res(1);
            co_return;
        }
        for (const engine::Ref<engine::GameObject>& color : _bottleColors) color->SetActive(false);
        _bottleColors[index]->SetActive(true);
        ++index;
        if (name == "green") levels::Sound("38_sivi_dolma");
        if (name == "purple") {
            over = true;
            _drWorryAnimController->PlayStandardAnim(_drlevel38RAC, "level38_drworry_happy");
            levels::Sound("Dr Worry - wow");
            Win(1.5f);
        }
    }

    engine::Ref<DrWorryAnimController> _drWorryAnimController;
    std::shared_ptr<engine::AnimatorController> _drlevel38RAC;
    engine::Ref<TriggerEmitter> _bottle;
    std::vector<engine::Ref<engine::GameObject>> _bottleColors;
    engine::Ref<engine::GameObject> _explosion;
    engine::Ref<Toucher> _machineClosedDoor;
    engine::Ref<engine::GameObject> _machineOpenDoor;
    engine::Ref<engine::GameObject> _machineTurning;
    engine::Ref<TriggerEmitter> _machine;
    int index = 0;
};

ZERBIN_REGISTER_COMPONENT(Level38)
