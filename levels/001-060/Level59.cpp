// Level 59: Dr Worry's robot misses an arm and a leg. Attached, they free the robot, which must
// stand on its spot before the button wakes it; pressed too early, the button topples it.
#include "levels/LevelSupport.h"

class Level59 : public levels::Level {
    ZERBIN_LEVEL(Level59)
public:
    void Start() override {
        State(_drAnimController, _drRAC, "level59_drworry_sad");
        OnDrop(_robotArm, "Object", [this](engine::GameObject& arm) { Attach(arm, _robotArm, armDone, legDone); });
        OnDrop(_robotLeg, "Object2", [this](engine::GameObject& leg) { Attach(leg, _robotLeg, legDone, armDone); });
        OnDrop(_robotLastPos, "Player", [this](engine::GameObject&) { OnSpot(); });
        OnTap(_button, [this] { OnButton(); });
    }

private:
    // The loose piece goes onto the robot; with both pieces on, the robot can be moved.
    void Attach(engine::GameObject& piece, const engine::Ref<TriggerEmitter>& slot, bool& done, bool otherDone) {
        Hide(piece);
        slot->GameObject().GetComponent<engine::SpriteRenderer>()->SetEnabled(true);
        done = true;
        levels::Sound("Blip");
        if (otherDone) _robot->Interactable = true;
    }

    // On its spot the robot lines up with the awake robot.
    void OnSpot() {
        _robot->Interactable = false;
        const engine::Vector3 p = _robot->Transform().Position();
        const engine::Vector3 at{_robot2->Transform().Position().x, p.y, p.z};
        _robot->Transform().SetPosition(at);
        _robot2->Transform().SetPosition(at);
        posDone = true;
    }

    void OnButton() {
        if (!Decide()) return;
        Show(_robotLight);
        if (posDone) {
            Replace(_robot, _robot2);
            State(_drAnimController, _drRAC, "level59_drworry_happy");
            levels::Sound("59_robot_uyanis");
            Win(1.5f);
        } else {
            _robot->Interactable = false;
            _robotLastPos->SetEnabled(false);
            engine::DORotate(_robot->Transform(), {0, 0, -80}, 1.5f).SetEase(engine::Ease::InSine);
            Res(1.5f);
        }
    }

    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _robotArm);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _robotLeg);
    ZERBIN_FIELD(engine::Ref<Toucher>, _button);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _robotLight);
    ZERBIN_FIELD(engine::Ref<Dragger>, _robot);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _robotLastPos);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _robot2);
    bool armDone = false;
    bool legDone = false;
    bool posDone = false;
};

ZERBIN_REGISTER_COMPONENT(Level59)
