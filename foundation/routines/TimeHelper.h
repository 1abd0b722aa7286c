#pragma once
// Cached clock functions: each answers the seconds of one step of its clock. The function
// objects are made once and shared, so building a routine never allocates a clock.
#include <functional>

namespace DoredUvuraz::TavioLibs::Utilities {

using ClockFunc = std::function<float()>;

class TimeHelper {
public:
    // The last frame's length in game time (0 while the time scale is 0).
    static const ClockFunc& DeltaTimeFunc();
    // The last frame's length in real time.
    static const ClockFunc& UnscaledDeltaTimeFunc();
    // The length of the fixed physics step.
    static const ClockFunc& FixedDeltaTimeFunc();
};

}  // namespace DoredUvuraz::TavioLibs::Utilities
