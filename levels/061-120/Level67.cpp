// Level 67: a boxing match between Jenny and a robot. Two clouds over the sun put the robot's
// lights out; a swipe turns it around for 3 s, so that its back can be opened and the battery
// taken out. Then the punch button knocks it over; pressed too early, the robot punches Jenny.
#include "levels/LevelSupport.h"

class Level67 : public levels::Level {
    ZERBIN_LEVEL(Level67)
public:
    void Start() override {
        State(_jennyAnimController, _jennyRAC, "level67_jenny_boxing_idle");
        State(_lilyAnimController, _lilyRAC, "level65_lily_cheer");
        State(_drAnimController, _drRAC, "level65_drworry_cheering");
        OnDrop(_sun, "Object", [this](engine::GameObject& cloud) { OnCloud(cloud); });
        OnLift(*_sun, "Object", [this](engine::GameObject&) { --_cnt; });
        _robot->swipeOptions[0].onSwiped.Add([this] { TurnRobot(); });
        OnTap(_robot2Back, [this] { Replace(_robot2Back, _robot2BackOpen); });
        _battery->DragStartedEvent.Add([] { levels::Sound("28- pinch igne batma"); });
        // Out is out, wherever the battery is dropped.
        _battery->DragEndedEvent.Add([this] {
            _phase2 = true;
            Hide(_battery);
        });
        OnTap(_button, [this] { Punch(); });
    }

private:
    // Two clouds on the sun put the robot's lights out for good.
    void OnCloud(engine::GameObject& cloud) {
        ++_cnt;
        cloud.GetComponent<Dragger>()->Interactable = false;
        const std::size_t spot = std::min<std::size_t>(static_cast<std::size_t>(_cnt - 1), _cloudPositions.size() - 1);
        cloud.Transform().SetPosition(_cloudPositions[spot]->Position());
        if (_cnt >= 2) {
            _phase1 = true;
            for (const auto& light : _robotOnLights) Hide(light);
        }
    }

    engine::Task<> TurnRobot() {
        Replace(_robot, _robot2);
        levels::Sound("swish");
        co_await Wait(3000ms, RealTime);
        Replace(_robot2, _robot);
    }

    engine::Task<> Punch() {
        if (!Decide()) co_return;
        if (_phase1 && _phase2) {
            engine::DOMoveX(_jennyAnimController->Transform(), 0.4f, 0.5f).SetRelative();
            co_await Wait(450ms, RealTime);
            const int len = _jennyAnimController->PlayAndGetLength(_jennyRAC, "level67_jenny_punching", 1, 0);
            levels::Sound("Punch");
            co_await Wait(levels::Ms(levels::LengthLess(len, 20)), RealTime);
            _jennyAnimController->DisableAnimator();
            engine::DORotate(_robot->Transform(), {0, 0, -80}, 0.4f).SetEase(engine::Ease::InSine);
            levels::Sound("fall");
            Win(1.5f);
        } else {
            Hide(_robot2);
            Replace(_robot, _robotPunch);
            levels::Sound("Punch");
            PunchBack();
            const int len = _jennyAnimController->PlayAndGetLength(_jennyRAC, "level67_jenny_getting_hit", 1, 0);
            levels::Sound("fall");
            co_await Wait(levels::Ms(levels::LengthLess(len, 20)), RealTime);
            _jennyAnimController->DisableAnimator();
            Res(0);
        }
    }

    // The punching robot stands back after 0.5 s of game time.
    engine::Task<> PunchBack() {
        co_await Wait(0.5s, GameTime);
        Replace(_robotPunch, _robot);
    }

    using ObjectRefs = std::vector<engine::Ref<engine::GameObject>>;
    using Transforms = std::vector<engine::Ref<engine::Transform>>;
    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _jennyRAC);
    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _sun);
    ZERBIN_FIELD(engine::Ref<Swiper>, _robot);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _robot2);
    ZERBIN_FIELD(ObjectRefs, _robotOnLights);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _robotPunch);
    ZERBIN_FIELD(engine::Ref<Toucher>, _robot2Back);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _robot2BackOpen);
    ZERBIN_FIELD(engine::Ref<Dragger>, _battery);
    ZERBIN_FIELD(engine::Ref<Toucher>, _button);
    ZERBIN_FIELD(Transforms, _cloudPositions, 1);
    int _cnt = 0;
    bool _phase1 = false;
    bool _phase2 = false;
};

ZERBIN_REGISTER_COMPONENT(Level67)
