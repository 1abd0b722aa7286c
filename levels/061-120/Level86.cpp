// Level 86: Jenny is ready to bowl at three pins. Given all three pins, Lily juggles them; Jenny's
// ball then rolls down an empty lane and Jenny is sad, which wins.
#include "levels/LevelSupport.h"

// Collects dropped pins one by one and, at the third, plays a timed bowling scene that ends in the
// win. OnPin keeps the count and picks Lily's animation; Bowl then runs alone, its waits paced to
// the ball's moves. Since cnt never goes down, Bowl starts only once and needs no flag of its own.
class Level86 : public levels::Level {
    ZERBIN_LEVEL(Level86)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level86_lily_thinking");
        State(_jennyAnimController, _jennyRAC, "level86_jenny_bowling_idle");
        OnDrop(_lily, "Object", [this](engine::GameObject& pin) { OnPin(pin); });
    }

private:
    // Lily's juggling follows how many pins she holds, whichever pin came.
    void OnPin(engine::GameObject& pin) {
        // Tested before cnt is used as an index: with three pins held, a further entry is dropped
        // here and its object stays visible.
        if (cnt >= static_cast<int>(_lilyPins.size())) return;
        Hide(pin);
        Show(_lilyPins[cnt]);
        ++cnt;
        levels::Sound("Blip");
        if (cnt == 1) State(_lilyAnimController, _lilyRAC, "level86_lily_juggling_1");
        else if (cnt == 2) State(_lilyAnimController, _lilyRAC, "level86_lily_juggling_2");
        else if (cnt == 3) Bowl();
    }

    engine::Task<> Bowl() {
        // The held pins shown one at a time so far, the third only just now, all go as the
        // three-pin juggling starts.
        for (const engine::Ref<engine::GameObject>& held : _lilyPins) Hide(held);
        State(_lilyAnimController, _lilyRAC, "level86_lily_juggling_3");
        levels::Sound("Lily - kikirdeme");
        State(_jennyAnimController, _jennyRAC, "level86_jenny_bowling_surprised");
        co_await Wait(700ms, RealTime);

        // Jenny's animator stays off while the tweens move the ball, and must be on again before
        // her sad state is set.
        _jennyAnimController->DisableAnimator();
        _ball->SetParent(_lily->Transform().Parent(), true);
        engine::DOJump(*_ball, _ballPositions[0]->Position(), 1, 1, 0.5f).SetEase(engine::Ease::Linear);
        levels::Sound("86_bowling_topu_yuvarlanirken");
        co_await Wait(500ms, RealTime);

        engine::DOMove(*_ball, _ballPositions[1]->Position(), 1).SetEase(engine::Ease::Linear);
        engine::DORotate(*_ball, {0, 0, -180}, 1, engine::RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(engine::Ease::Linear);
        // The roll takes 1 s but the wait is 0.9 s, so Jenny turns sad just before the ball stops,
        // 2.1 s after the third pin.
        co_await Wait(900ms, RealTime);

        _jennyAnimController->EnableAnimator();
        State(_jennyAnimController, _jennyRAC, "level86_jenny_sad");
        Win(1.5f);
        levels::Sound("86_Frustration");
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _jennyRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _lily);
    // Keep three entries: with two, OnPin would turn away the pin that starts Bowl.
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _lilyPins, 3);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _ball);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::Transform>>, _ballPositions, 2);
    int cnt = 0;
};

ZERBIN_REGISTER_COMPONENT(Level86)
