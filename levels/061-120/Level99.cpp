// Level 99: Dr Worry stands frightened beside a robot and Lily. The knife on the robot changes
// its arms and the ketchup poured on Lily settles on her and the floor; with both done, in either
// order, Dr Worry runs off screaming.
#include "levels/LevelSupport.h"

class Level99 : public levels::Level {
    ZERBIN_LEVEL(Level99)
public:
    void Start() override {
        State(_drAnimController, _drRAC, "level99_drworry_frightened");
        OnDrop(_robot, "Object", [this](engine::GameObject& item) { OnItemOnRobot(item); });
        OnDrop(_lily, "Object2", [this](engine::GameObject& ketchup) { OnKetchupOnLily(ketchup); });
    }

private:
    void OnItemOnRobot(engine::GameObject& item) {
        Hide(item);
        Replace(_robotArms[0], _robotArms[1]);
        if (_lilyKetchup->ActiveSelf()) Ending();
    }

    // The bottle pours for 1500 ms; then the ketchup lies on Lily and on the floor.
    engine::Task<> OnKetchupOnLily(engine::GameObject& ketchup) {
        Replace(ketchup, _ketchupPoor);
        levels::Sound("99_ketchup");
        co_await Wait(1500ms, RealTime);
        Show(_lilyKetchup);
        Show(_floorKetchup);
        Hide(_ketchupPoor);
        if (_robotArms[1]->ActiveSelf()) Ending();
    }

    engine::Task<> Ending() {
        co_await Wait(1500ms, RealTime);
        engine::DOMove(_drAnimController->Transform(), _worryLastPos->Position(), 1);
        Win(2.5f);
        co_await Wait(800ms, RealTime);
        levels::Sound("99_Worry_scream");
    }

    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _robot);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _robotArms, 2);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _lily);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _lilyKetchup);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _floorKetchup);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _ketchupPoor);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _worryLastPos);
};

ZERBIN_REGISTER_COMPONENT(Level99)
