// Level 192: Gymmy and Rock each strain against a boulder. Pinching Rock's boulder larger than
// 1.4 makes it roll away, and Gymmy is happy.
#include "levels/LevelSupport.h"

// Keeps two boulders turning in endless tweens and checks the pinched one's scale every frame.
// Once that scale passes the limit, Update settles the level and starts RollAway. That coroutine
// sends the boulder off, stops the other one and times the animations up to the win.
class Level192 : public levels::Level {
    ZERBIN_LEVEL(Level192)
public:
    void Start() override {
        _gymmyAnimController->PlayAnim("level192_gimmy_struggling");
        _rockAnimController->PlayAnim("level192_rock_struggling");
        Roll(*_gymmyRock, 10);
        Roll(_rockRock->Transform(), 10);
    }

    void Update() override {
        // The limit is strict, so exactly 1.4 does nothing yet; testing over keeps later frames
        // from starting RollAway again.
        if (over || _rockRock->Transform().LocalScale().x <= 1.4f) return;
        Decide();
        RollAway();
    }

private:
    // A steady roll: each loop adds the same turn again.
    static void Roll(engine::Transform& t, float degrees) {
        engine::DORotate(t, {0, 0, degrees}, 1)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    }

    engine::Task<> RollAway() {
        _rockRock->Interactable = false;
        engine::Transform& boulder = _rockRock->Transform();
        if (auto* renderer = boulder.GameObject().GetComponent<engine::SpriteRenderer>())
            renderer->SetSortingOrder(500);
        // Has to come before the new roll and the move, since it would kill those too. The new
        // roll turns the other way, three times as fast: -30 against 10 degrees a second.
        engine::KillTweensOf(boulder);
        Roll(boulder, -30);
        engine::DOMove(boulder, {5, -1.3f, 0}, 5).SetRelative().SetEase(engine::Ease::InSine);
        co_await Wait(100ms, RealTime);
        engine::KillTweensOf(*_gymmyRock);
        _rockAnimController->PlayAnim("level192_rock_fall");
        _gymmyAnimController->PlayAnim("level192_gimmy_happy");
        co_await Wait(1230ms, RealTime);
        _rockAnimController->DisableAnimator();
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<GymmyAnimController>, _gymmyAnimController);
    ZERBIN_FIELD(engine::Ref<RockAnimController>, _rockAnimController);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _gymmyRock);
    ZERBIN_FIELD(engine::Ref<Pincher>, _rockRock);
};

ZERBIN_REGISTER_COMPONENT(Level192)
