// Level 197: a cat sits out of Lily's reach. With her arm turned down and the hole dragged down
// to the cat, the arm stretches through it to the cat; turning the arm back up pulls the cat in.
#include "levels/LevelSupport.h"

class Level197 : public levels::Level {
    ZERBIN_LEVEL(Level197)
public:
    void Start() override { State(_lilyAnimController, _lilyRAC, "level197_lily_worried"); }

    void Update() override {
        // The thresholds are strict: an arm at exactly -59 is neither down nor up.
        if (!_armDone1 && _backArm->Angle() < -59) {
            _armDone1 = true;
            _backArm->Interactable = false;
            if (_holeDone) Reach();
        }
        if (!_holeDone && _hole->Transform().LocalPosition().y < -0.85f) {
            _holeDone = true;
            _hole->Interactable = false;
            if (_armDone1) Reach();
        }
        if (!over && _catReached && _backArm->Angle() > -59) {
            over = true;
            _backArm->Interactable = false;
            Grab();
        }
    }

private:
    engine::Task<> Reach() {
        State(_lilyAnimController, _lilyRAC, "level197_lily_arm");
        engine::DOMoveX(*_lily, -0.74f, 1);
        co_await Wait(1200ms, RealTime);
        Show(_longArm);
        Replace(_catFaces[0], _catFaces[1]);
        _backArm->Interactable = true;
        _catReached = true;
        if (auto* collider = _hole->GameObject().GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    }

    engine::Task<> Grab() {
        Hide(_longArm);
        Hide(_cat);
        Show(_speedLines);
        co_await Wait(200ms, RealTime);
        Hide(_speedLines);
        co_await Wait(200ms, RealTime);
        Show(_lilyCat);
        engine::DOMoveX(*_lily, -0.34f, 0.3f);
        State(_lilyAnimController, _lilyRAC, "level197_lily_laugh");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<Rotater>, _backArm);
    ZERBIN_FIELD(engine::Ref<Dragger>, _hole);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _lily);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _longArm);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _cat);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _catFaces, 2);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _speedLines);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _lilyCat);
    bool _holeDone = false;
    bool _armDone1 = false;
    bool _catReached = false;
};

ZERBIN_REGISTER_COMPONENT(Level197)
