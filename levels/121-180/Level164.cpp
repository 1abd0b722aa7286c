// Lily tries in vain to lick her own elbow, groaning every two seconds. Tiki dragged to her
// arm licks it for her, which wins; the level has no fail.
#include "levels/LevelSupport.h"

class Level164 : public levels::Level {
    ZERBIN_LEVEL(Level164)
public:
    void Start() override {
        InvokeRepeating("PlayDirsekSound", 0, 2);
        State(_lilyAnimController, _lilyRAC, "level164_lily_trying_to_lick_arm");
        State(_tikiAnimController, _tikiRAC, "level164_tiki_idle");
        OnDrop(_lilyRightArm, "Player", [this](engine::GameObject&) { OnTikiAtArm(); });
    }

    void Methods(engine::MethodVisitor& m) override { m("PlayDirsekSound", [this] { PlayDirsekSound(); }); }

    // Lily's effort, repeated while she tries alone.
    void PlayDirsekSound() { levels::Sound("38_dirsegi-yalamaya-calisirken"); }

private:
    engine::Task<> OnTikiAtArm() {
        over = true;
        CancelInvoke("PlayDirsekSound");
        _tiki->Interactable = false;
        _tiki->Dragging = false;
        engine::Transform& tiki = _tiki->Transform();
        const engine::Vector3 arm = _lilyRightArm->Transform().Position();
        tiki.SetPosition({arm.x, arm.y, tiki.Position().z});
        _tikiAnimController->PlayAnimOnce(_tikiRAC, "level164_tiki_licking", _tikiRAC, "level164_tiki_idle");
        State(_lilyAnimController, _lilyRAC, "level164_lily_happy");
        levels::Sound("38_tiki-yalarken");
        co_await Wait(500ms, RealTime);
        levels::Sound("Lily - kikirdeme");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<TikiAnimController>, _tikiAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _tikiRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _lilyRightArm);
    ZERBIN_FIELD(engine::Ref<Dragger>, _tiki);
};

ZERBIN_REGISTER_COMPONENT(Level164)
