#include "shell/LevelBaseSoundTimelines.h"

#include <climits>
#include <cmath>

#include "engine/audio/SoundManager.h"

double LevelBaseSoundTimelines::VariationMilliseconds(const std::string& group) {
    // Single precision, as the length is stored: 0.7 s waits 700 ms, not 699.
    const float milliseconds = engine::SoundManager::GetVariationLength(group, group + "1") * 1000.0f;
    if (!(milliseconds > 0)) return 0;
    if (milliseconds >= static_cast<float>(INT_MAX)) return INT_MAX;
    return std::trunc(static_cast<double>(milliseconds));
}

// A wait of 0 ms still lasts until a later frame, so a silent variation cannot make the loop
// spin within one frame.
engine::Task<> LevelBaseSoundTimelines::Loop(std::string clip, engine::CancellationToken token, int loopCount) {
    if (loopCount == 0) co_return;
    const double wait = VariationMilliseconds(clip);
    for (;;) {
        if (token.IsCancellationRequested()) co_return;
        engine::SoundManager::PlaySound(clip);
        co_await engine::Delay(wait);
        if (loopCount > 0) {
            if (loopCount == 1) co_return;
            --loopCount;
        }
    }
}

engine::Task<> LevelBaseSoundTimelines::Consecutively(std::vector<std::string> clips,
                                                      engine::CancellationToken token) {
    for (const std::string& clip : clips) {
        engine::SoundManager::PlaySound(clip);
        co_await engine::Delay(VariationMilliseconds(clip));
        if (token.IsCancellationRequested()) co_return;
    }
}
