// Level 43: Lily and Bobba fight over the remote. The knife dropped on the TV area cuts the
// remote in two, and both are happy.
#include "levels/LevelSupport.h"

// A tug-of-war sound loops until the drop on the TV area is accepted or the level is destroyed;
// both cancel the token it was started with. The accepted drop then hands over to CutRemote, which
// plays out the ending in timed steps and wins.
class Level43 : public levels::Level {
    ZERBIN_LEVEL(Level43)
public:
    void Start() override {
        PlaySoundLoopAsync("43_cekisme", _cts.Token(), -1);
        State(_lilyAnimController, _lilyRAC, "level43_lily_pulling_remote_control");
        State(_bubbaAnimController, _bubbaRAC, "level43_bobba_pulling_remote_control");
        OnDrop(_tv, "Object", [this](engine::GameObject&) {
            // When Decide refuses the drop, the loop plays on and nothing is cut, so CutRemote
            // isn't started again.
            if (!Decide()) return;
            _cts.Cancel();
            CutRemote();
        });
    }

    void OnDestroy() override { _cts.Cancel(); }

private:
    engine::Task<> CutRemote() {
        levels::Sound("43_knife");
        Replace(_tvScenes[0], _tvScenes[1]);
        // The TV scene changes at once; the halves of the remote and the happy poses follow a
        // second later, together.
        co_await Wait(1000ms, RealTime);
        Replace(_remotes[0], _remotes[1]);
        // The negative x mirrors Lily, so she faces the other way in her happy pose.
        _lilyAnimController->Transform().SetLocalScale({-1, 1, 0});
        State(_lilyAnimController, _lilyRAC, "level43_happy");
        State(_bubbaAnimController, _bubbaRAC, "level43_bobba_happy");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bubbaRAC);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _remotes, 2);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _tv);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _tvScenes, 2);
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level43)
