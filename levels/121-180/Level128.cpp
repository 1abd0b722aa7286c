// Level 128: Jenny wants to fly. Swiped up she tries, falls and fails. The flat balloon brought
// to her mouth is blown up in three stages; the blown balloon brought to her body is tied to her
// foot and she flies.
#include "levels/LevelSupport.h"

// Two paths compete for one outcome, both settled through Decide(): a swipe leads to a failed
// attempt, while a balloon dropped on the body wins. Blowing up the balloon leaves the outcome
// open, so it only prepares the winning drop.
class Level128 : public levels::Level {
    ZERBIN_LEVEL(Level128)
public:
    void Start() override {
        State(_jennyAnimController, _jennyRAC, "level128_jenny_on_the_ground");
        _jennySwiper->swipeOptions[0].onSwiped.Add([this] { TryToFly(); });
        OnDrop(_jennyTriggerEmitter, "Object", [this](engine::GameObject& balloon) { BlowUp(balloon); });
        // The body's emitter has no field of its own: it is looked up on the swiper's object,
        // which must therefore carry a TriggerEmitter.
        TriggerEmitter* body = _jennySwiper->GameObject().GetComponent<TriggerEmitter>();
        OnDrop(*body, "Object2", [this](engine::GameObject& balloon) { TieToFoot(balloon); });
    }

private:
    // The outcome is claimed before the waits, so a balloon tied while she tries or falls can no
    // longer win.
    engine::Task<> TryToFly() {
        if (!Decide()) co_return;
        co_await Wait(StateLength(_jennyAnimController, _jennyRAC, "level128_jenny_trying", 20), RealTime);
        co_await Wait(StateLength(_jennyAnimController, _jennyRAC, "level128_jenny_fall", 20), RealTime);
        _jennyAnimController->DisableAnimator();
        Res(0);
    }

    // Each stage replaces the one before it: the second appears 1500 ms after the drop, the third
    // at 1500 + 500 = 2000 ms, when she also leaves the blowing pose.
    engine::Task<> BlowUp(engine::GameObject& balloon) {
        State(_jennyAnimController, _jennyRAC, "level128_jenny_blowing");
        Replace(balloon, _jennyBalloons[0]);
        levels::Sound("128_balon");
        co_await Wait(1500ms, RealTime);
        Replace(_jennyBalloons[0], _jennyBalloons[1]);
        co_await Wait(500ms, RealTime);
        Replace(_jennyBalloons[1], _jennyBalloons[2]);
        State(_jennyAnimController, _jennyRAC, "level128_jenny_on_the_ground");
    }

    void TieToFoot(engine::GameObject& balloon) {
        if (!Decide()) return;
        State(_jennyAnimController, _jennyRAC, "level128_jenny_flying");
        Replace(balloon, _jennyFootBalloon);
        Win(1.5f);
        levels::Sound("62_jenny_yes");
    }

    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _jennyRAC);
    ZERBIN_FIELD(engine::Ref<Swiper>, _jennySwiper);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _jennyTriggerEmitter);
    // In order of size stage, indexed 0 to 2 by BlowUp.
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _jennyBalloons, 3);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _jennyFootBalloon);
};

ZERBIN_REGISTER_COMPONENT(Level128)
