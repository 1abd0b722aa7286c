// Lily is thinking. Painting the thing in the bucket changes only its look; the trumpet makes
// her play, which brings the black bird.
#include "levels/LevelSupport.h"

// Handles two independent drops, told apart by tag: "Object2" on the bucket and "Object" on Lily.
// The first only reveals a child of the dropped object, while the second runs the timed sequence
// that ends in the win. Neither checks for the other, so painting is optional.
class Level162 : public levels::Level {
    ZERBIN_LEVEL(Level162)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level162_lily_idle");
        OnDrop(_paintBucket, "Object2", [this](engine::GameObject& feather) { OnPaint(feather); });
        OnDrop(_lily, "Object", [this](engine::GameObject& trumpet) { OnTrumpet(&trumpet); });
        levels::Sound("Lily Thinking");
    }

private:
    void OnPaint(engine::GameObject& feather) {
        _paintBucket->SetEnabled(false);
        // The painted look is child 0 of the dropped object, so that child must stay first.
        Show(*feather.Transform().GetChild(0));
    }

    engine::Task<> OnTrumpet(engine::Ref<engine::GameObject> trumpet) {
        Replace(trumpet, _lilyTrumphet);
        // Names both the one-time state and the idle state that follows it, so nothing below has
        // to restore idle.
        _lilyAnimController->PlayAnimOnce(_lilyRAC, "level162_lily_instrument", _lilyRAC, "level162_lily_idle");
        levels::Sound("144_trumpet");
        co_await Wait(1000ms, RealTime);
        Show(_blackBird);
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _paintBucket);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _lily);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _lilyTrumphet);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _blackBird);
};

ZERBIN_REGISTER_COMPONENT(Level162)
