// Level 38: Dr Worry's potion. The potions go into his bottle in one order only: green, red,
// then the blue one once it has been spun in the machine, then purple. Any other order makes
// the bottle explode.
#include "levels/LevelSupport.h"

// The single counter `index` holds the progress through the recipe, and both triggers move it: the
// bottle handler raises it for an accepted potion, the machine handler when its spin ends. The
// bottle compares the potion's object name with `index`, so each potion is accepted at one value
// only. The first wrong potion, or the purple one in its turn, sets `over` and settles the level.
class Level38 : public levels::Level {
    ZERBIN_LEVEL(Level38)
public:
    void Start() override {
        State(_drWorryAnimController, _drlevel38RAC, "level38_drworry_idle");
        _machineClosedDoor->onPress.Add([this] {
            Replace(_machineClosedDoor, _machineOpenDoor);
            levels::Sound("banyo dolabi acma");
        });
        _machine->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnMachineEnter(other); });
        _bottle->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnBottleEnter(other); });
    }

private:
    // The blue potion is spun once in the open machine.
    engine::Task<> OnMachineEnter(engine::Collider2D& other) {
        // With the door closed the potion is ignored and the trigger stays on, so it can be
        // brought again once the door is open.
        if (other.GameObject().Name() != "blue" || !_machineOpenDoor->ActiveSelf()) co_return;
        engine::Ref<engine::GameObject> potion(&other.GameObject());
        // Switched off before the wait, so that the potion can't start a second spin and raise
        // `index` twice.
        _machine->SetEnabled(false);
        potion->SetActive(false);
        Replace(_machineOpenDoor, _machineClosedDoor);
        _machineTurning->SetActive(true);
        levels::Sound("36_whoosh");
        co_await Wait(1500ms, RealTime);
        _machineTurning->SetActive(false);
        Replace(_machineClosedDoor, _machineOpenDoor);
        potion->SetActive(true);
        potion->Transform().GetChild(0)->GameObject().SetActive(true);
        // The spin is a step of its own: after green and red `index` is 2, and this makes it the 3
        // that blue needs at the bottle.
        ++index;
        levels::Sound("hint");
    }

    engine::Task<> OnBottleEnter(engine::Collider2D& other) {
        if (over || !other.GameObject().CompareTag("Object")) co_return;
        engine::Ref<engine::GameObject> potion(&other.GameObject());
        engine::Ref<Dragger> dragger(potion->GetComponent<Dragger>());
        dragger->Interactable = false;
        co_await Wait(300ms, RealTime);
        dragger->ResetPosition();
        // A potion that reached the bottle while the outcome of another was being decided.
        if (over) co_return;
        const std::string& name = potion->Name();
        // In the right order green meets 0, red 1, the spin turns 2 into 3, blue meets 3 and
        // purple 4. A blue potion that skips the machine arrives at 2 and fails, and so does a
        // second green, as `index` is past 0 by then.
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
        // One colour shows at a time. `index` is read before it is raised, so the entries shown
        // are 0, 1, 3 and 4; the value 2 belongs to the spin.
        _bottleColors[index]->SetActive(true);
        ++index;
        if (name == "green") levels::Sound("38_sivi_dolma");
        if (name == "purple") {
            over = true;
            State(_drWorryAnimController, _drlevel38RAC, "level38_drworry_happy");
            levels::Sound("Dr Worry - wow");
            Win(1.5f);
        }
    }

    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drWorryAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drlevel38RAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _bottle);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _bottleColors, 5);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _explosion);
    ZERBIN_FIELD(engine::Ref<Toucher>, _machineClosedDoor);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _machineOpenDoor);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _machineTurning);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _machine);
    int index = 0;
};

ZERBIN_REGISTER_COMPONENT(Level38)
