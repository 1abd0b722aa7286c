// Level 169: Bobba and Gymmy in a contest started by a button. Without a prize Bobba loses;
// once the chicken stands on the prize place instead of the sign, Bobba wins.
#include "levels/LevelSupport.h"

class Level169 : public levels::Level {
    ZERBIN_LEVEL(Level169)
public:
    void Start() override {
        _gymmyAnimController->PlayAnim("level169_gimmy_idle");
        _bubbaAnimController->PlayStandardAnim(_bubbaRAC, "level169_bobba_idle2", 1);
        OnDrop(_trigger, "Object", [this](engine::GameObject& chicken) { OnPrizePlaced(chicken); });
        OnTap(_button, [this] { OnButton(); });
        levels::Sound("170_bobba_effort");
    }

private:
    void OnPrizePlaced(engine::GameObject& chicken) {
        Hide(_sign);
        Replace(chicken, _chickenReward);
    }

    // The contest is decided by the first press: the button stays pressable, but a later
    // press (while the outcome runs) would start a second outcome, so it is ignored.
    void OnButton() {
        if (!Decide()) return;
        if (_sign->ActiveSelf())
            BobbaLoses();
        else
            BobbaWins();
    }

    void BobbaLoses() {
        const int g = _gymmyAnimController->PlayAnimAndGetLength("level169_gimmy_win");
        ExtensionMethods::WaitAndDo(this, g / 1000.0f, [this] { _gymmyAnimController->DisableAnimator(); });
        const int b = _bubbaAnimController->PlayAndGetLength(_bubbaRAC, "level169_bobba_lost");
        engine::DORotate(_bubbaAnimController->Transform(), {0, 0, -17}, b / 1000.0f);
        ExtensionMethods::WaitAndDo(this, b / 1000.0f, [this] { _bubbaAnimController->DisableAnimator(); });
        Res(1.5f);
        levels::Sound("bobba_huh");
    }

    void BobbaWins() {
        const int g = _gymmyAnimController->PlayAnimAndGetLength("level169_gimmy_lost");
        ExtensionMethods::WaitAndDo(this, g / 1000.0f, [this] { _gymmyAnimController->DisableAnimator(); });
        const int b = _bubbaAnimController->PlayAndGetLength(_bubbaRAC, "level169_bobba_wins");
        engine::DORotate(_bubbaAnimController->Transform(), {0, 0, -5}, b / 1000.0f);
        ExtensionMethods::WaitAndDo(this, b / 1000.0f, [this] {
            _bubbaAnimController->DisableAnimator();
            levels::Sound("Gymmy - ah");
        });
        Win(1.5f);
        levels::Sound("Punch");
    }

    ZERBIN_FIELD(engine::Ref<GymmyAnimController>, _gymmyAnimController);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bubbaRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _trigger);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _sign);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _chickenReward);
    ZERBIN_FIELD(engine::Ref<Toucher>, _button);
};

ZERBIN_REGISTER_COMPONENT(Level169)
