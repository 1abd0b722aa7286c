// Level 41: Bobba sleeps on the TV remote that Lily wants. Turning the phone upside down makes
// him fall off it; then the remote can be dragged to Lily.
#include "levels/LevelSupport.h"

class Level41 : public LevelBase {
    ZERBIN_COMPONENT(Level41)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_lilyRAC", _lilyRAC);
        f("_bubbaAnimController", _bubbaAnimController);
        f("_bubbaRAC", _bubbaRAC);
        f("_bubbaLastPos", _bubbaLastPos);
        f("_lily", _lily);
        f("_remote", _remote);
        f("_lilyRemote", _lilyRemote);
    }

    void Start() override {
        // The chain is never cancelled: the snore plays once after Lily's thought.
        PlaySoundConsecutively({"Lily Thinking", "Horlama sesi loop olacak"}, _cts.Token());
        _lilyAnimController->PlayStandardAnim(_lilyRAC, "level41_lily_looking_right_left");
        _bubbaAnimController->PlayStandardAnim(_bubbaRAC, "level17_bobba_sleeping");
        _lily->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnLilyEnter(other); });
    }

    // Upside down once is enough: Bobba rolls off and stays off.
    void Update() override {
        if (done) return;
        if (engine::Input::Orientation() != engine::DeviceOrientation::PortraitUpsideDown) return;
        done = true;
        engine::DOMove(_bubbaAnimController->Transform(), _bubbaLastPos->Position(), 1);
        _remote->Interactable = true;
        levels::Sound("fall");
    }

private:
    void OnLilyEnter(engine::Collider2D& other) {
        if (!other.GameObject().CompareTag("Object")) return;
        levels::Sound("release yerlestirme");
        ExtensionMethods::ReplaceWith(_remote->GameObject(), _lilyRemote);
        _lilyAnimController->PlayStandardAnim(_lilyRAC, "level41_lily_happy");
        Win(1.5f);
    }

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilyRAC;
    engine::Ref<BobbaAnimController> _bubbaAnimController;
    std::shared_ptr<engine::AnimatorController> _bubbaRAC;
    engine::Ref<engine::Transform> _bubbaLastPos;
    engine::Ref<TriggerEmitter> _lily;
    engine::Ref<Dragger> _remote;
    engine::Ref<engine::GameObject> _lilyRemote;
    bool done = false;
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level41)
