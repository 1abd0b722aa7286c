// Level 43: Lily and Bobba fight over the remote. The knife dropped on the TV area cuts the
// remote in two, and both are happy.
#include "levels/LevelSupport.h"

class Level43 : public LevelBase {
    ZERBIN_COMPONENT(Level43)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_lilyRAC", _lilyRAC);
        f("_bubbaAnimController", _bubbaAnimController);
        f("_bubbaRAC", _bubbaRAC);
        f("_remotes", _remotes);
        f("_tv", _tv);
        f("_tvScenes", _tvScenes);
    }

    void Start() override {
        PlaySoundLoopAsync("43_cekisme", _cts.Token(), -1);
        _lilyAnimController->PlayStandardAnim(_lilyRAC, "level43_lily_pulling_remote_control");
        _bubbaAnimController->PlayStandardAnim(_bubbaRAC, "level43_bobba_pulling_remote_control");
        _tv->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnTvEnter(other); });
    }

    void OnDestroy() override { _cts.Cancel(); }

private:
    void OnTvEnter(engine::Collider2D& other) {
        if (!other.GameObject().CompareTag("Object") || over) return;
        over = true;
        _cts.Cancel();
        CutRemote();
    }

    engine::Task<> CutRemote() {
        levels::Sound("43_knife");
        ExtensionMethods::ReplaceWith(_tvScenes[0], _tvScenes[1]);
        co_await engine::Delay(1000);
        ExtensionMethods::ReplaceWith(_remotes[0], _remotes[1]);
        _lilyAnimController->Transform().SetLocalScale({-1, 1, 0});
        _lilyAnimController->PlayStandardAnim(_lilyRAC, "level43_happy");
        _bubbaAnimController->PlayStandardAnim(_bubbaRAC, "level43_bobba_happy");
        Win(1.5f);
    }

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilyRAC;
    engine::Ref<BobbaAnimController> _bubbaAnimController;
    std::shared_ptr<engine::AnimatorController> _bubbaRAC;
    std::vector<engine::Ref<engine::GameObject>> _remotes;
    engine::Ref<TriggerEmitter> _tv;
    std::vector<engine::Ref<engine::GameObject>> _tvScenes;
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level43)
