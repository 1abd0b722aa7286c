// Level 177: Rirerero in an iron suit is about to take off next to Dr Worry. Launching burns Dr
// Worry unless he has first been put behind the shield.
#include "levels/LevelSupport.h"

class Level177 : public levels::Level {
    ZERBIN_LEVEL(Level177)
public:
    void Start() override {
        _ironmanAnimator->Play("rirerero_level177_idle");
        _drAnimController->PlayAnim("level177_drworry_idle");
        OnDrop(_shieldBack, "Player", [this](engine::GameObject&) { OnDrBehindShield(); });
        OnTap(_remotes, [this](std::size_t i) { Launch(i); });
    }

private:
    void OnDrBehindShield() {
        Replace(_drAnimController, _drInsideShield);
        _isDrSafe = true;
    }

    // The suit takes off once: every remote switches off, so a second remote cannot launch
    // (and decide) again. Whether Dr Worry is safe is read now, at the launch.
    engine::Task<> Launch(std::size_t) {
        for (const engine::Ref<Toucher>& remote : _remotes) remote->Interactable = false;
        _ironmanAnimator->Play("level177_rirerero_flies");
        engine::DOJump(_ironmanAnimator->Transform(), {6, 3, 0}, 0.5f, 1, 2).SetRelative().SetEase(engine::Ease::InSine);
        if (_isDrSafe) {
            _drInsideShield->PlayAnim("level177_drworry_looking_up");
            levels::Sound("176_Afterburner");
            co_await Wait(1000ms, RealTime);
            _drInsideShield->Transform().SetLocalScale({-1, 1, 0});
            Win(1.5f);
        } else {
            levels::Sound("177_burn");
            co_await Wait(1000ms, RealTime);
            _drAnimController->PlayAnim("level177_drworry_burned");
            Show(_smokes);
            Res(0);
        }
    }

    ZERBIN_FIELD(engine::Ref<engine::Animator>, _ironmanAnimator);
    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drAnimController);
    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, _remotes, 1);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _smokes);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _shieldBack);
    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drInsideShield);
    bool _isDrSafe = false;
};

ZERBIN_REGISTER_COMPONENT(Level177)
