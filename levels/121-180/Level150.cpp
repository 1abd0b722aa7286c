// Level 150: (what the puzzle is and how it is solved, in a sentence or two). Here: the star
// dropped on the box opens it; tapping the gift inside wins, tapping the stone fails.
#include "levels/LevelSupport.h"

class Level150 : public levels::Level {
    ZERBIN_LEVEL(Level150)
public:
    // The wiring: opening states and sounds, then one listener per part.
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "lily_tricky");
        OnDrop(_box, "Player", [this](engine::GameObject& star) { OpenBox(star); });
        OnTap(_gift, [this] { Solve(); });
        OnTap(_wrong, [this](std::size_t) { FailOnce(0.5f); });
    }

private:
    // The box takes the star, and opens a moment later.
    engine::Task<> OpenBox(engine::GameObject& star) {
        Hide(star);
        _box->SetEnabled(false);
        co_await Wait(300ms, RealTime);  // *wait 300 ms*: runs on while the game is paused
        Show(_gift);
    }

    // Decides the outcome once: Lily is happy, and the level is won after her clip.
    engine::Task<> Solve() {
        if (!Decide()) co_return;
        levels::Sound("Lily Yes!");
        co_await Wait(StateLength(_lilyAnimController, _lilyRAC, "lily_happy", 500), GameTime);
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _box);
    ZERBIN_FIELD(engine::Ref<Toucher>, _gift);
    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, _wrong, 1);
};

ZERBIN_REGISTER_COMPONENT(Level150)
