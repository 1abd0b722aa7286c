#pragma once
// Observers (play scripts, tests, analytics tools) learn here that a level's win or fail
// sequence has started; levels themselves never see who listens.
#include <string>

#include "engine/Event.h"

enum class LevelOutcome { Win, Fail };

class LevelOutcomeEvents {
public:
    // Raised when a level starts its win or fail sequence, with the level scene's name.
    static engine::Event<LevelOutcome, const std::string&>& Started() {
        static engine::Event<LevelOutcome, const std::string&> e;
        return e;
    }
};
