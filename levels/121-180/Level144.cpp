// Level 144: which animal is the sheep? Brushed with Lily's brush, the second animal grows its
// fleece, and tapping it then wins; any other tap fails.
#include "levels/LevelSupport.h"

// Links two inputs through one piece of state, whether _hair is active. Dropping the brush on
// _hairTrigger runs Brush, which shows _hair, and OnAnimal reads that when an animal is tapped. A
// tap that passes Decide before the brushing therefore ends in Res(0), whichever animal it hits.
class Level144 : public levels::Level {
    ZERBIN_LEVEL(Level144)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level144_lily_thinking");
        _lilyBrush->DragStartedEvent.Add([this] { _lilyBrush->Transform().SetParent(nullptr, true); });
        OnDrop(_hairTrigger, "Object", [this](engine::GameObject& brush) { Brush(brush); });
        OnTap(_animals, [this](std::size_t i) { OnAnimal(i); });
        levels::Sound("Lily - Hmm");
    }

private:
    engine::Task<> Brush(engine::GameObject& brush) {
        Hide(brush);
        // Shown before the first wait, so the second animal can already win during the three
        // seconds of brushing that follow.
        Show(_hair);
        Show(_hairBrush);
        co_await Wait(2000ms, RealTime);
        levels::Sound("162_brush");
        co_await Wait(1000ms, RealTime);
        Hide(_hairBrush);
        levels::Sound("162_sheep");
    }

    void OnAnimal(std::size_t i) {
        if (!Decide()) return;
        // The index counts from zero, so 1 is the second animal; index 0 goes to Res(0) even with
        // the fleece out.
        if (_hair->ActiveInHierarchy() && i == 1) {
            State(_lilyAnimController, _lilyRAC117, "level117_lily_happy");
            Win(0);
        } else {
            Res(0);
        }
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC117);
    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, _animals, 2);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _hairTrigger);
    ZERBIN_FIELD(engine::Ref<Dragger>, _lilyBrush);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _hair);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _hairBrush);
};

ZERBIN_REGISTER_COMPONENT(Level144)
