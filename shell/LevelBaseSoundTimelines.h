#pragma once
// The real-time sound timelines of the level base class. They are free coroutines, so they
// belong to no component and outlive the level's scene; only their token stops them.
#include <string>
#include <vector>

#include "engine/Task.h"

class LevelBaseSoundTimelines {
public:
    LevelBaseSoundTimelines() = delete;

    // Plays `clip` `loopCount` times (0: none; negative: until `token` is cancelled), each play
    // followed by a real-time wait of its variation `clip` + "1" in whole milliseconds.
    static engine::Task<> Loop(std::string clip, engine::CancellationToken token, int loopCount);
    // Plays each group once in turn, waiting its variation length after each; stops after a
    // wait once `token` is cancelled.
    static engine::Task<> Consecutively(std::vector<std::string> clips, engine::CancellationToken token);

    // The variation length of `group` + "1" in whole milliseconds (truncated; never negative).
    static double VariationMilliseconds(const std::string& group);
};
