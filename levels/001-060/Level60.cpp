// Level 60: Lily and Bobba fish from a boat. Each hook swiped onto its person holds them when
// the phone is shaken and the boat rocks; whoever is not hooked falls into the sea.
#include "levels/LevelSupport.h"

// Hooking and shaking meet in two flags. Hook() swaps a boat hook for the one on its person and
// sets that person's flag; OnShake() reads both flags after it has passed Decide(). With both set
// it goes to Win(), otherwise it plays a fall for whoever has no hook, waits for the fall clips
// and ends in Res().
class Level60 : public levels::Level {
    ZERBIN_LEVEL(Level60)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level60_lily_fishing");
        State(_bubbaAnimController, _bubbaRAC, "level60_bobba_fishing");
        _shakeDetector->onShake.Add([this] { OnShake(); });
        _boatHooks[0]->swipeOptions[0].onSwiped.Add([this] { Hook(0, _lilyDone); });
        _boatHooks[1]->swipeOptions[0].onSwiped.Add([this] { Hook(1, _bubbaDone); });
    }

private:
    // done is a reference to the member flag itself, so one method serves both people. Index 0
    // belongs with _lilyDone and index 1 with _bubbaDone; the two lambdas in Start() have to keep
    // that pairing.
    void Hook(std::size_t i, bool& done) {
        Replace(_boatHooks[i], _personHooks[i]);
        done = true;
        levels::Sound("plop");
    }

    engine::Task<> OnShake() {
        // A further shake after the outcome is decided stops here; otherwise it would start the
        // rocking and the ending again.
        if (!Decide()) co_return;
        Show(_waves);
        levels::Sound("60_calkalanma");
        // A loop count of -1 has no end: the boat swings to -5 degrees in one second and back in
        // the next, also while the ending plays.
        engine::DORotate(*_boat, {0, 0, -5}, 1).SetLoops(-1, engine::LoopType::Yoyo);
        if (_lilyDone && _bubbaDone) {
            State(_lilyAnimController, _lily7RAC, "level7_laugh");
            State(_bubbaAnimController, _bubbaRAC, "level60_bobba_scared");
            levels::Sound("Lily - mutlu gulme");
            levels::Sound("60_bobba_dizzy");
            Win(1.5f);
            co_return;
        }
        // A hooked person keeps a fall of 0, which lets the last wait fit both cases. If Bobba's
        // fall is 1500 and Lily is hooked, it lasts 1500 - 0; if Lily fell too, for 1200, it lasts
        // the remaining 300.
        int lilyFall = 0;
        int bobbaFall = 0;
        if (_lilyDone) {
            State(_lilyAnimController, _lily7RAC, "level7_laugh");
            levels::Sound("Lily - mutlu gulme");
        } else {
            lilyFall = levels::LengthLess(_lilyAnimController->PlayAndGetLength(_lilyRAC, "level60_lily_fall"), 50);
            levels::Sound("60_denize_dusme");
        }
        if (_bubbaDone) {
            State(_bubbaAnimController, _bubbaRAC, "level60_bobba_scared");
            levels::Sound("60_bobba_dizzy");
        } else {
            bobbaFall =
                levels::LengthLess(_bubbaAnimController->PlayAndGetLength(_bubbaRAC, "level60_bobba_falling"), 50);
            levels::Sound("60_denize_dusme");
        }
        if (!_lilyDone) {
            co_await Wait(levels::Ms(lilyFall), RealTime);
            _lilyAnimController->DisableAnimator();
        }
        if (_bubbaDone) {
            Res(0.5f);
            co_return;
        }
        // Bobba's fall began with Lily's; a shorter one has already ended (the wait is then 0).
        co_await Wait(levels::Ms(bobbaFall - lilyFall), RealTime);
        _bubbaAnimController->DisableAnimator();
        Res(0.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lily7RAC);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bubbaRAC);
    ZERBIN_FIELD(engine::Ref<ShakeDetector>, _shakeDetector);
    ZERBIN_FIELD(std::vector<engine::Ref<Swiper>>, _boatHooks, 2);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _personHooks, 2);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _boat);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _waves);
    bool _lilyDone = false;
    bool _bubbaDone = false;
};

ZERBIN_REGISTER_COMPONENT(Level60)
