#pragma once
// Observers (play scripts, tests, analytics tools, the ad break) learn here what a level's win
// or fail sequence is doing; levels themselves never see who listens.
#include <functional>
#include <string>

#include "engine/Event.h"

enum class LevelOutcome { Win, Fail };

// Filled in by the listeners of AdBreakDue.
struct AdBreakRequest {
    bool showScreen = false;  // the ad-break screen shows before the interstitial
};

class LevelOutcomeEvents {
public:
    // Raised when a level starts its win or fail sequence, with the level scene's name.
    static engine::Event<LevelOutcome, const std::string&>& Started() {
        static engine::Event<LevelOutcome, const std::string&> e;
        return e;
    }
    // Raised by the win sequence when it decides whether the ad-break screen comes first.
    static engine::Event<AdBreakRequest&>& AdBreakDue() {
        static engine::Event<AdBreakRequest&> e;
        return e;
    }
    // Raised by the win sequence for its interstitial; a listener calls `done` once the ad has
    // closed or was not shown. With no listener the success scene follows at once.
    static engine::Event<const std::function<void()>&>& InterstitialDue() {
        static engine::Event<const std::function<void()>&> e;
        return e;
    }
};
