// Level 6: the cat's tongue must eat the four objects in the corners. Turning the tail swings
// the tongue left or right; turning the device upside down (or back) points it down (or up).
// Each corner object the tongue points at vanishes; when all four are gone the level is won.
#include "levels/LevelSupport.h"

class Level6 : public levels::Level {
    ZERBIN_LEVEL(Level6)
public:
    void Start() override {
        levels::Sound("Kedi Miyavlama");
        _tail->OnPress.Add([this] { OnTailPress(); });
    }

    void Update() override {
        if (!_tongue->ActiveSelf()) return;
        engine::Transform& tongue = _tongue->Transform();
        // The tail's turn as a signed angle: a press re-reads the rotater's angle in [0, 360),
        // so a tail turned left (say -45) would read 315 for that frame and eat on the right.
        const float angle = ExtensionMethods::ClampAngle_180(_tail->Angle());
        const bool down = tongue.LocalScale().y < 0;
        if (angle > 10) {
            tongue.SetLocalScale(down ? engine::Vector3{1, -1, 0} : engine::Vector3{-1, 1, 0});
            Hide(down ? _bottomRight : _topLeft);
        }
        if (angle < -10) {
            tongue.SetLocalScale(down ? engine::Vector3{-1, -1, 0} : engine::Vector3{1, 1, 0});
            Hide(down ? _bottomLeft : _topRight);
        }
        const engine::DeviceOrientation orientation = engine::Input::Orientation();
        if (orientation == engine::DeviceOrientation::PortraitUpsideDown && _tongueUp) {
            _tongueUp = false;
            tongue.SetLocalScale({1, -1, 0});
            levels::Sound("Blip");
        }
        if (orientation == engine::DeviceOrientation::Portrait && !_tongueUp) {
            _tongueUp = true;
            tongue.SetLocalScale({1, 1, 0});
            levels::Sound("Blip");
        }
        if (!_topLeft->ActiveSelf() && !_topRight->ActiveSelf() && !_bottomLeft->ActiveSelf() &&
            !_bottomRight->ActiveSelf())
            WinOnce(1.5f);
    }

private:
    void OnTailPress() {
        Show(_tongue);
        levels::Sound("Shift kolu");
        levels::Sound("Yemek yeme");
    }

    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _tongue);
    ZERBIN_FIELD(engine::Ref<Rotater>, _tail);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _topLeft);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _topRight);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _bottomLeft);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _bottomRight);
    bool _tongueUp = true;
};

ZERBIN_REGISTER_COMPONENT(Level6)
