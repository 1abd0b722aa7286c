// Level 76: Lily, angry, sits in a go-kart behind Bobba's. Pressing the GO button five times (it
// rests a second after each press) brings Lily's kart past Bobba's.
#include "levels/LevelSupport.h"

// Counts presses of one button and shifts two karts a fixed step each time, while the background
// scrolls in an endless loop. OnGo handles one press from locking the button to releasing it,
// except that the fifth press leads to the win and leaves it locked. The looping sound runs on the
// token of _cts, which OnDestroy cancels.
class Level76 : public levels::Level {
    ZERBIN_LEVEL(Level76)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level76_lily_sitting_angry");
        State(_bubbaAnimController, _bubbaRAC, "level76_bobba_driving_happy");
        // Speed-based, so 2 is units per second, not a duration; each loop starts again from the
        // first x.
        engine::DOMoveX(*_bg, _refPos->Position().x, 2)
            .SetSpeedBased()
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
        OnTap(_goButton_en, [this] { OnGo(); });
        PlaySoundLoopAsync("76_gokart_loop", _cts.Token(), -1);
    }

    // The kart sound runs on through the success overlay, until the scene goes.
    void OnDestroy() override { _cts.Cancel(); }

private:
    engine::Task<> OnGo() {
        if (over) co_return;
        // Locked before the wait, so a second press cannot overlap this one's moves.
        _goButton_en->Interactable = false;
        // Each press shifts the karts 0.3 against each other: after five, Lily's has moved -0.5
        // and Bobba's 1.0, together 1.5.
        engine::DOLocalMoveX(*_lilyCar, -0.1f, 1).SetRelative();
        engine::DOLocalMoveX(*_bubbaCar, 0.2f, 1).SetRelative();
        ++_cnt;
        if (_cnt == 2) levels::Sound("76_gokart_hizlanma1");
        if (_cnt == 4) levels::Sound("76_gokart_hizlanma2");
        if (_cnt == 3) {
            State(_lilyAnimController, _lilyRAC, "level76_lily_sitting_happy");
            State(_bubbaAnimController, _bubbaRAC, "level76_bobba_driving_sad");
        }
        co_await Wait(1000ms, RealTime);
        if (_cnt == 5) {
            over = true;
            Win(1);
        } else {
            _goButton_en->Interactable = true;
        }
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bubbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bubbaRAC);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _bg);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _refPos);
    ZERBIN_FIELD(engine::Ref<Toucher>, _goButton_en);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _lilyCar);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _bubbaCar);
    int _cnt = 0;
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level76)
