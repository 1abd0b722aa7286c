// Level 102: Jenny keeps a ball up while the counter counts 1 to 4; at the fifth count she
// misses. The "00" balloon dropped on the counter makes it read 100.
#include "levels/LevelSupport.h"

// Two coroutines run side by side from Start(), one writing the numbers and one playing the kick
// sound, while a looping tween bounces the ball. They share over, which ends both loops, and
// _fail, which tells a miss from a win. OnBalloon() competes with the count: whichever settles the
// level first shuts the other out.
class Level102 : public levels::Level {
    ZERBIN_LEVEL(Level102)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level102_lily_idle");
        State(_jennyAnimController, _jennyRAC, "level102_jenny_ball");
        // The start point is kept because the bounce lands on it and the final miss is measured
        // from it.
        _ballSp = _ball->Position();
        _bounce = engine::DOJump(*_ball, _ballSp, 1, 1, 0.85f).SetLoops(4, engine::LoopType::Restart).SetDelay(0.15f);
        OnDrop(_countBalloon, "Object", [this](engine::GameObject& balloon) { OnBalloon(balloon); });
        _CountDown();
        PlayKick();
    }

private:
    // 1 at 0.4 s, 2 at 1.3 s, 3 at 2.2 s, 4 at 3.1 s; the miss is decided at 4.0 s.
    engine::Task<> _CountDown() {
        co_await Wait(400ms, GameTime);
        // over is tested again after each wait and before the next number is written, so a count
        // still running cannot overwrite the "100".
        for (int i = 1; i <= 4 && !over; ++i) {
            _countText->SetText(std::to_string(i));
            co_await Wait(900ms, GameTime);
            if (i == 4 && !over) {
                over = true;
                _fail = true;
            }
        }
        // over alone does not say who set it; without _fail a win would go on into the miss below.
        if (!_fail) co_return;
        engine::DOJump(*_ball, _ballSp + engine::Vector3{2, -1, 0}, 1, 1, 0.85f);
        _countText->SetText("5");
        co_await Wait(300ms, GameTime);
        State(_jennyAnimController, _jennyRAC, "level64_jenny_sad");
        State(_lilyAnimController, _lily58RAC, "level58_lily_sad");
        Res(0);
    }

    engine::Task<> PlayKick() {
        co_await Wait(150ms, GameTime);
        // Kicks sound at 0.15, 1.0, 1.85, 2.7 and 3.55 s; the check at 4.4 s finds the miss of 4.0
        // s and stops.
        while (!over && !_fail) {
            levels::Sound("102_kick");
            co_await Wait(850ms, GameTime);
        }
    }

    void OnBalloon(engine::GameObject& balloon) {
        if (!Decide()) return;
        Hide(balloon);
        _countText->SetText("100");
        // Kill(true) completes the bounce before dropping it, so the ball ends at _ballSp and not
        // in mid-air.
        _bounce.Kill(true);
        State(_jennyAnimController, _jennyRAC, "level62_jenny_happy");
        State(_lilyAnimController, _lilyRAC, "level102_lily_happy");
        Win(1);
        levels::Sound("Lily - mutlu gulme");
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lily58RAC);
    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _jennyRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _countBalloon);
    ZERBIN_FIELD(engine::Ref<engine::TextLabel>, _countText);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _ball);
    bool _fail = false;
    engine::Vector3 _ballSp;
    engine::Tween _bounce;
};

ZERBIN_REGISTER_COMPONENT(Level102)
