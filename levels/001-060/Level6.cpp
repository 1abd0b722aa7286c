// Level 6: the cat's tongue must eat the four objects in the corners. Turning the tail swings
// the tongue left or right; turning the device upside down (or back) points it down (or up).
// Each corner object the tongue points at vanishes; when all four are gone the level is won.
#include "levels/LevelSupport.h"

class Level6 : public LevelBase {
    ZERBIN_COMPONENT(Level6)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_tongue", _tongue);
        f("_tail", _tail);
        f("_topLeft", _topLeft);
        f("_topRight", _topRight);
        f("_bottomLeft", _bottomLeft);
        f("_bottomRight", _bottomRight);
    }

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
        if (angle > 10) {
            if (tongue.LocalScale().y < 0) {
                tongue.SetLocalScale({1, -1, 0});
                _bottomRight->SetActive(false);
            } else {
                tongue.SetLocalScale({-1, 1, 0});
                _topLeft->SetActive(false);
            }
        }
        if (angle < -10) {
            if (tongue.LocalScale().y < 0) {
                tongue.SetLocalScale({-1, -1, 0});
                _bottomLeft->SetActive(false);
            } else {
                tongue.SetLocalScale({1, 1, 0});
                _topRight->SetActive(false);
            }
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
        if (!over && !_topLeft->ActiveSelf() && !_topRight->ActiveSelf() && !_bottomLeft->ActiveSelf() &&
            !_bottomRight->ActiveSelf()) {
            over = true;
            Win(1.5f);
        }
    }

private:
    void OnTailPress() {
        if (!_tongue->ActiveSelf()) _tongue->SetActive(true);
        levels::Sound("Shift kolu");
        levels::Sound("Yemek yeme");
    }

    engine::Ref<engine::GameObject> _tongue;
    engine::Ref<Rotater> _tail;
    engine::Ref<engine::GameObject> _topLeft;
    engine::Ref<engine::GameObject> _topRight;
    engine::Ref<engine::GameObject> _bottomLeft;
    engine::Ref<engine::GameObject> _bottomRight;
    bool _tongueUp = true;
};

ZERBIN_REGISTER_COMPONENT(Level6)
