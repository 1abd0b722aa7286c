// Level 84: Lily struggles to push a stuck car. Turning the phone to landscape right tips the
// road, the car rolls away and Lily relaxes.
#include "levels/LevelSupport.h"

class Level84 : public levels::Level {
    ZERBIN_LEVEL(Level84)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level84_lily_struggling");
        levels::Sound("Lily_effort_long");
    }

    // Only landscape right frees the car; every other orientation leaves it stuck.
    void Update() override {
        if (over || engine::Input::Orientation() != engine::DeviceOrientation::LandscapeRight) return;
        over = true;
        Replace(_objects[0], _objects[1]);
        State(_lilyAnimController, _lilyRAC, "level84_lily_relaxed");
        engine::DOMoveX(*_car, 3, 10).SetRelative().SetEase(engine::Ease::Linear);
        Hide(_sweats);
        Win(1.5f);
        levels::Sound("appear");
    }

private:
    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _objects, 2);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _car);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _sweats);
};

ZERBIN_REGISTER_COMPONENT(Level84)
