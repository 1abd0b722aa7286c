// Level 146: a robot walks one step per button press, always along its own -x axis, and must
// reach the cross mark without touching a wall. Turning the device turns the robot, and so
// the way it walks.
#include "levels/LevelSupport.h"

class Level146 : public levels::Level {
    ZERBIN_LEVEL(Level146)
public:
    void Start() override {
        OnTap(_button, [this] { Step(); });
        OnDrop(_blocks, "Object", [this](std::size_t, engine::GameObject&) { End(false); });
        OnDrop(_xMark, "Object", [this](engine::GameObject&) { End(true); });
    }

    // Each orientation the robot acts on turns it, the shortest way; face up, face down and
    // the undetermined orientation leave it as it is.
    void Update() override {
        using engine::DeviceOrientation;
        using engine::Input;
        if (Input::Orientation() == _last) return;
        if (Input::Orientation() == DeviceOrientation::LandscapeLeft) {
            TurnTo(-90, DeviceOrientation::LandscapeLeft);
        } else if (Input::Orientation() == DeviceOrientation::LandscapeRight) {
            TurnTo(90, DeviceOrientation::LandscapeRight);
        } else if (Input::Orientation() == DeviceOrientation::Portrait) {
            TurnTo(0, DeviceOrientation::Portrait);
        } else if (Input::Orientation() == DeviceOrientation::PortraitUpsideDown) {
            TurnTo(180, DeviceOrientation::PortraitUpsideDown);
        }
    }

private:
    void TurnTo(float z, engine::DeviceOrientation orientation) {
        engine::DORotate(*_robot, {0, 0, z}, 0.3f);
        _last = orientation;
    }

    // One sixth of a unit against the robot's own right vector.
    void Step() {
        const engine::Vector3 target = _robot->Position() - _robot->Right() / 6.0f;
        engine::DOMove(*_robot, target, 0.5f);
    }

    // The first contact with the mark or a wall decides; the robot may walk on, and later
    // contacts are ignored.
    void End(bool won) {
        if (_ended) return;
        _ended = true;
        if (won) {
            Win(0);
        } else {
            Res(0);
        }
    }

    ZERBIN_FIELD(engine::Ref<engine::Transform>, _robot);
    ZERBIN_FIELD(engine::Ref<Toucher>, _button);
    ZERBIN_FIELD(std::vector<engine::Ref<TriggerEmitter>>, _blocks);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _xMark);
    engine::DeviceOrientation _last = engine::DeviceOrientation::Portrait;
    bool _ended = false;
};

ZERBIN_REGISTER_COMPONENT(Level146)
