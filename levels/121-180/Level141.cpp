// Level 141: Tiki and Larry must each get a cookie while Granny looks away. She looks away only
// while the lamp flickers after a tap; a cookie given while she watches makes her throw her jar.
#include "levels/LevelSupport.h"

// Judges each cookie by the moment it is given. The lamp's `Interactable` doubles as the sign that
// Granny is watching: `Flicker` clears it for its whole run, and `AfterCookie` reads it to choose
// between `Fail`, `Success` and waiting for the other cookie. Both endings go through `Decide`, so
// only one plays. `Flicker` is a coroutine that keeps looping while cookies are dropped, and so
// also while `Success` plays.
class Level141 : public levels::Level {
    ZERBIN_LEVEL(Level141)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level141_lily_idle");
        State(_grannyAnimController, _grannyRAC, "level141_granny_angry");
        State(_tikiAnimController, _tikiRAC, "level141_tiki_playing");
        State(_larryAnimController, _larryRAC, "level141_larry_playing");
        OnTap(_lamp, [this] { Flicker(); });
        // The two drops listen for different tags, so each cookie belongs to one receiver.
        OnDrop(_larry, "Object2", [this](engine::GameObject& cookie) { OnLarryCookie(cookie); });
        OnDrop(_tiki, "Object", [this](engine::GameObject& cookie) { OnTikiCookie(cookie); });
        levels::Sound("Grandma - angry talk");
    }

private:
    // The lamp is locked for the whole flicker: `_lamp.Interactable` is false exactly while
    // Granny looks away. Once the outcome is decided the lamp does nothing more.
    engine::Task<> Flicker() {
        if (over) co_return;
        _lamp->Interactable = false;
        // The sign of the x scale sets the way Granny faces: 1 here turns her away, -1 after the
        // loop turns her back.
        _grannyAnimController->Transform().SetLocalScale({1, 1, 1});
        State(_grannyAnimController, _grannyRAC, "level141_granny_surprised");
        levels::Sound("155_tv");

        // Three rounds of 400 ms dark and 400 ms lit give a window of 2400 ms. The lit halves
        // count too: Granny stays turned away until the loop ends.
        for (int i = 0; i < 3; ++i) {
            Hide(_lampOn);
            Show(_darkOverlay);
            co_await Wait(400ms, RealTime);
            Show(_lampOn);
            Hide(_darkOverlay);
            co_await Wait(400ms, RealTime);
        }

        // `Success` may have run during the waits, and its state for Granny must not be
        // overwritten. The scale set next is the one `Success` uses, so it needs no check.
        if (!over) State(_grannyAnimController, _grannyRAC, "level141_granny_angry_suspicious");
        _grannyAnimController->Transform().SetLocalScale({-1, 1, 0});
        // From here a cookie counts as seen again. After a win this unlocks the lamp too, but a
        // tap then returns at the `over` check.
        _lamp->Interactable = true;
    }

    void OnLarryCookie(engine::GameObject& cookie) {
        // The trigger goes off first, so Larry takes one cookie only.
        _larry->SetEnabled(false);
        State(_larryAnimController, _larryRAC, "level141_larry_cookie");
        Replace(cookie, _cookieLarry);
        _larryDone = true;
        // Passes the other receiver's flag, since Larry's own was just set. With Larry served
        // first in a flicker, `_tikiDone` is false and nothing is decided; Tiki's cookie, in that
        // flicker or a later one, then passes true and wins.
        AfterCookie(_tikiDone);
    }

    void OnTikiCookie(engine::GameObject& cookie) {
        _tiki->SetEnabled(false);
        State(_tikiAnimController, _tikiRAC, "level141_tiki_cookie");
        Replace(cookie, _cookieTiki);
        _tikiDone = true;
        AfterCookie(_larryDone);
    }

    void AfterCookie(bool otherDone) {
        // Being seen is tested first, so even the second cookie fails if the lamp is steady when
        // it lands.
        if (_lamp->Interactable)
            Fail();
        else if (otherDone)
            Success();
    }

    // Granny saw it: she throws her jar at Lily. The first outcome holds, so a later cookie
    // given in a flicker cannot win after this.
    engine::Task<> Fail() {
        if (!Decide()) co_return;
        Show(_unlem);
        State(_grannyAnimController, _grannyRAC, "level141_granny_angry_suspicious");
        levels::Sound("granny_whirr");

        co_await Wait(1000ms, RealTime);
        // Waits by the length of the throwing state, so the jar leaves Granny only as that state
        // ends.
        co_await Wait(StateLength(_grannyAnimController, _grannyRAC, "level141_granny_throwing", 20), RealTime);
        State(_grannyAnimController, _grannyRAC, "level141_granny_angry_suspicious");
        // Lifts the jar above sprites with a lower sorting order for its flight.
        if (auto* jar = _grannyJar->GetComponent<engine::SpriteRenderer>()) jar->SetSortingOrder(500);
        // The jump takes 0.8 s and the wait below 800 ms; change them together, or the jar is
        // swapped for Lily's before or after it lands.
        engine::DOJump(_grannyJar->Transform(), _lilyJar->Transform().Position(), 0.5f, 1, 0.8f);
        levels::Sound("35_Granny_fall");

        co_await Wait(800ms, RealTime);
        Replace(_grannyJar, _lilyJar);
        State(_lilyAnimController, _lilyRAC, "level141_lily_bottle");
        levels::Sound("103_Tiki_sad");

        co_await Wait(1000ms, RealTime);
        Hide(_lilyJar);
        Res(0);
    }

    // Reached only while the lamp is locked, so the flicker's remaining rounds run on beside this
    // ending.
    engine::Task<> Success() {
        if (!Decide()) co_return;
        engine::Transform& granny = _grannyAnimController->Transform();
        // Turns Granny back at once instead of leaving it to the end of the flicker.
        granny.SetLocalScale({-1, 1, 0});
        engine::DOMove(granny, _grannyLastPos->Position(), 1);
        State(_grannyAnimController, _grannyRAC, "level141_granny_angry");
        State(_lilyAnimController, _lilyRAC, "level141_lily_sneaky_smile");
        levels::Sound("Grandma - angry talk");

        // Lasts as long as Granny's move, so Lily's jar disappears and the win comes once she has
        // arrived.
        co_await Wait(1000ms, RealTime);
        Hide(_lilyJar);
        Win(1.5f);
        levels::Sound("Lily - kikirdeme");
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<GrannyAnimController>, _grannyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _grannyRAC);
    ZERBIN_FIELD(engine::Ref<TikiAnimController>, _tikiAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _tikiRAC);
    ZERBIN_FIELD(engine::Ref<LarryAnimController>, _larryAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _larryRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _lamp);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _lampOn);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _darkOverlay);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _larry);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _tiki);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _cookieLarry);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _cookieTiki);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _unlem);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _grannyJar);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _lilyJar);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _grannyLastPos);
    // Both flags only ever go from false to true, so cookies may be given in separate flickers.
    bool _tikiDone = false;
    bool _larryDone = false;
};

ZERBIN_REGISTER_COMPONENT(Level141)
