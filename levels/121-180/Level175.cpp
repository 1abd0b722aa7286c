// Level 175: Gymmy faces a gorilla. Punching back loses; taking off Gymmy's smelly sock lets its
// smell make the gorilla faint.
#include "engine/render/SpriteResolver.h"
#include "levels/LevelSupport.h"

// Offers two taps that compete for a single outcome: the sock leads to Win, the button to Res.
// Both handlers pass through Decide before changing anything, so the first tap settles the level
// and a later one returns at once. Each path then runs as a timed chain, with waits taken from the
// lengths of the animations it plays.
class Level175 : public levels::Level {
    ZERBIN_LEVEL(Level175)
public:
    void Start() override {
        _gorillaAnimController->PlayAnim("level175_goril_idle");
        _gymmyAnimController->PlayAnim("level175_gimmy_idle");
        OnTap(_sock, [this] { OnSock(); });
        OnTap(_button, [this] { OnPunch(); });
        levels::Sound("175_gorilla");
    }

private:
    // The sock comes off the back foot and its smell makes the gorilla faint.
    engine::Task<> OnSock() {
        // Claimed ahead of the three-second smell wait; otherwise a tap on the button during that
        // wait could start the losing path too.
        if (!Decide()) co_return;
        _backFoot->SetCategoryAndLabel("back_foot", "Gymmy_Barefoot_Back");
        engine::Transform& sock = _sock->Transform();
        engine::DOMoveY(sock, -0.5f, 0.5f).SetRelative();
        // Detached so the sock drops by itself instead of following its former parent.
        sock.SetParent(nullptr, true);
        Show(_badSmell);
        co_await Wait(3000ms, RealTime);
        const int faint = _gorillaAnimController->PlayAnimAndGetLength("level175_goril_faints");
        _gymmyAnimController->PlayAnim("level175_gimmy_happy");
        levels::Sound("175_gorilla_fall");
        // Derived from the clip just started, so a retimed faint moves the win with it.
        co_await Wait(levels::Ms(levels::LengthLess(faint, 20)), RealTime);
        _gorillaAnimController->DisableAnimator();
        Win(1);
    }

    // Gymmy punches; the gorilla punches back far harder.
    engine::Task<> OnPunch() {
        if (!Decide()) co_return;
        const int punch = _gymmyAnimController->PlayAnimAndGetLength("level175_gimmy_punch");
        levels::Sound("175_gymmy_punch");
        co_await Wait(levels::Ms(levels::LengthLess(punch, 20)), RealTime);
        _gymmyAnimController->PlayAnim("level175_gimmy_idle");
        const int back = _gorillaAnimController->PlayAnimAndGetLength("level175_goril_punch");
        levels::Sound("175_gorilla_punch");
        co_await Wait(levels::Ms(levels::LengthLess(back, 200)), RealTime);
        _gymmyAnimController->PlayAnim("level175_gimmy_get_punched");
        engine::Transform& gymmy = _gymmyAnimController->Transform();
        engine::DOJump(gymmy, {-3, -1, 0}, 1, 1, 1).SetRelative().SetEase(engine::Ease::Linear);
        engine::DORotate(gymmy, {0, 0, 80}, 1).SetEase(engine::Ease::Linear);
        levels::Sound("dizzy");
        co_await Wait(200ms, RealTime);
        // The 200 taken off the punch length is spent in the wait above: a 1000 ms punch gives 800
        // ms until Gymmy is hit, then 200 ms more, so the gorilla freezes as its clip ends.
        // Gymmy's one-second tumble is still running then.
        _gorillaAnimController->DisableAnimator();
        Res(1);
    }

    ZERBIN_FIELD(engine::Ref<GorillaAnimController>, _gorillaAnimController);
    ZERBIN_FIELD(engine::Ref<GymmyAnimController>, _gymmyAnimController);
    ZERBIN_FIELD(engine::Ref<Toucher>, _sock);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _badSmell);
    ZERBIN_FIELD(engine::Ref<Toucher>, _button);
    ZERBIN_FIELD(engine::Ref<engine::SpriteResolver>, _backFoot);
};

ZERBIN_REGISTER_COMPONENT(Level175)
