// Level 65: a race between a solar robot and Jenny. The robot reaches its line in 4 s, Jenny hers
// in 7 s; two clouds dragged over the sun switch the robot off, so that Jenny wins.
#include "levels/LevelSupport.h"

// Runs two timed moves side by side and lets whichever completes first settle the level. Race()
// registers the sun's handlers, waits half a second, then starts both moves; their completion
// callbacks lead to FailOnce() or JennyFinished(). Meanwhile the drop and lift handlers keep _cnt,
// and OnCloud() ends the robot's move once that count passes one.
class Level65 : public levels::Level {
    ZERBIN_LEVEL(Level65)
public:
    void Start() override { Race(); }

private:
    engine::Task<> Race() {
        State(_jennyAnimController, _jennyRAC, "level65_jenny_idle");
        State(_lilyAnimController, _lilyRAC, "level65_lily_cheer");
        State(_drAnimController, _drRAC, "level65_drworry_cheering");
        OnDrop(_sun, "Object", [this](engine::GameObject& cloud) { OnCloud(cloud); });
        OnLift(*_sun, "Object", [this](engine::GameObject&) { --_cnt; });
        co_await Wait(500ms, RealTime);
        // Both moves start together, so an undisturbed robot completes 3 s before Jenny and fails
        // the level.
        engine::DOMoveX(*_robot, _finishLineRobot->Position().x, 4)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this] { FailOnce(0); });
        State(_jennyAnimController, _jennyRAC, "level63_jenny_run");
        levels::Sound("61_run");
        engine::DOMoveX(_jennyAnimController->Transform(), _finishLineJenny->Position().x, 7)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this] { JennyFinished(); });
    }

    // The second cloud on the sun stops the robot where it is.
    void OnCloud(engine::GameObject& cloud) {
        ++_cnt;
        cloud.GetComponent<Dragger>()->Interactable = false;
        // The count after this drop picks the place: the first cloud gets index 0, the second
        // index 1. A higher count reuses the last entry, so the list must hold at least one.
        const std::size_t spot = std::min<std::size_t>(static_cast<std::size_t>(_cnt - 1), _cloudPositions.size() - 1);
        cloud.Transform().SetPosition(_cloudPositions[spot]->Position());
        if (_cnt > 1) {
            // Jenny's tween is left running, so the win still waits for her to reach her line.
            engine::KillTweensOf(*_robot);
            Hide(_robotOn);
            levels::Sound("65_robot kapanis");
        }
        levels::Sound("appear");
    }

    void JennyFinished() {
        // When Decide() returns false, neither the swap to _jenny2 nor the win happens.
        if (!Decide()) return;
        Replace(_jennyAnimController, _jenny2);
        Win(1);
    }

    using Transforms = std::vector<engine::Ref<engine::Transform>>;
    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _jennyRAC);
    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drRAC);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _robot);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _robotOn);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _finishLineRobot);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _finishLineJenny);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _sun);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _jenny2);
    ZERBIN_FIELD(Transforms, _cloudPositions, 1);
    int _cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level65)
