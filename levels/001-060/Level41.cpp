// Level 41: Bobba sleeps on the TV remote that Lily wants. Turning the phone upside down makes
// him fall off it; then the remote can be dragged to Lily.
#include "levels/LevelSupport.h"

class Level41 : public levels::Level {
    ZERBIN_LEVEL(Level41)
public:
    void Start() override {
        // The chain is never cancelled: the snore plays once after Lily's thought.
        PlaySoundConsecutively({"Lily Thinking", "Horlama sesi loop olacak"}, _cts.Token());
        State(_lilyAnimController, _lilyRAC, "level41_lily_looking_right_left");
        State(_bubbaAnimController, _bubbaRAC, "level17_bobba_sleeping");
        OnDrop(_lily, "Object", [this](engine::GameObject&) { OnRemoteToLily(); });
    }

    // Upside down once is enough: Bobba rolls off and stays off.
    void Update() override {
        if (done || engine::Input::Orientation() != engine::DeviceOrientation::PortraitUpsideDown) return;
        done = true;
        engine::DOMove(_bubbaAnimController->Transform(), _bubbaLastPos->Position(), 1);
        _remote->Interactable = true;
        levels::Sound("fall");
    }

private:
    // The remote is taken on arrival, so Lily gets it once.
    void OnRemoteToLily() {
        levels::Sound("release yerlestirme");
        Replace(_remote, _lilyRemote);
        State(_lilyAnimController, _lilyRAC, "level41_lily_happy");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bubbaRAC);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _bubbaLastPos);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _lily);
    ZERBIN_FIELD(engine::Ref<Dragger>, _remote);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _lilyRemote);
    bool done = false;
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level41)
