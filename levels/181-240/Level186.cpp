// Level 186: Bobba, burger in hand, stands by an iron suit while Dr Worry worries and Rirerero is
// angry. The bomb on the suit blows everyone up; ketchup and mayonnaise on it, in either order,
// make Bobba eat the suit.
#include "levels/LevelSupport.h"

class Level186 : public levels::Level {
    ZERBIN_LEVEL(Level186)
public:
    void Start() override {
        _bubbaController->PlayAnim("level186_bobba_idle");
        _drController->PlayAnim("level186_drworry_worried_idle");
        _astroController->PlayAnim("level186_rirerero_angry");
        OnDrop(_ironmanTE, "Object", [this](engine::GameObject& bomb) { return Bomb(bomb); });
        OnDrop(_ironmanTE, "Object2", [this](engine::GameObject& bottle) {
            return Sauce(bottle, _ketchupPour, _ketchupOnIranman, _mayoOnIranman);
        });
        OnDrop(_ironmanTE, "Object3", [this](engine::GameObject& bottle) {
            return Sauce(bottle, _mayoPour, _mayoOnIranman, _ketchupOnIranman);
        });
    }

private:
    using ObjectRef = engine::Ref<engine::GameObject>;

    engine::Task<> Bomb(engine::GameObject& bomb) {
        if (over) co_return;
        over = true;
        Replace(bomb, _bombIronman);
        levels::Sound("186_fire_explosion");
        co_await Wait(2000ms, RealTime);
        Replace(_bombIronman, _explosion);
        co_await Wait(300ms, RealTime);
        Hide(_ironmanTE);
        _drController->PlayAnim("level186_drworry_burned");
        _astroController->PlayAnim("level186_rirerero_burned");
        Show(_drBodyPieces);
        Show(_astroBodyPieces);
        co_await Wait(1150ms, RealTime);
        _drController->DisableAnimator();
        _astroController->DisableAnimator();
        Res(0);
    }

    // One sauce poured on the suit; the eating starts once the other one is on it too.
    // A pour still running when the bomb goes off ends on the suit but decides nothing.
    engine::Task<> Sauce(engine::GameObject& bottle, ObjectRef pour, ObjectRef on, ObjectRef other) {
        if (over) co_return;
        Replace(bottle, pour);
        levels::Sound("99_ketchup");
        co_await Wait(1500ms, RealTime);
        Replace(pour, on);
        if (other->ActiveSelf() && !over) Eat();  // not once the bomb has decided
    }

    engine::Task<> Eat() {
        over = true;
        Hide(_bubbaBurger);
        _bubbaController->PlayAnim("level186_bobba_idle2");
        engine::Transform& bobba = _bubbaController->Transform();
        engine::DOMoveY(bobba, -1, 1).SetRelative();
        engine::DOScale(*bobba.GetChild(0), 0.2f, 1);
        co_await Wait(1000ms, RealTime);
        Replace(_costume, _bubbaCostume);
        _drController->PlayAnim("level186_drworry_worried");
        _astroController->PlayAnim("level186_rirerero_surprised");
        levels::Sound("26 - eat");
        co_await Wait(1500ms, RealTime);
        Hide(_bubbaCostume);
        _bubbaController->PlayAnim("level152_bobba_angry_3");
        Win(1.5f);
        levels::Sound("26 - burb");
    }

    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaController);
    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drController);
    ZERBIN_FIELD(engine::Ref<RirerEroAnimController>, _astroController);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _ironmanTE);
    ZERBIN_FIELD(ObjectRef, _bombIronman);
    ZERBIN_FIELD(ObjectRef, _explosion);
    ZERBIN_FIELD(ObjectRef, _ketchupPour);
    ZERBIN_FIELD(ObjectRef, _mayoPour);
    ZERBIN_FIELD(ObjectRef, _ketchupOnIranman);
    ZERBIN_FIELD(ObjectRef, _mayoOnIranman);
    ZERBIN_FIELD(ObjectRef, _bubbaBurger);
    ZERBIN_FIELD(ObjectRef, _costume);
    ZERBIN_FIELD(ObjectRef, _bubbaCostume);
    ZERBIN_FIELD(ObjectRef, _drBodyPieces);
    ZERBIN_FIELD(ObjectRef, _astroBodyPieces);
};

ZERBIN_REGISTER_COMPONENT(Level186)
