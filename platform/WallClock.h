#pragma once
// The device's wall clock (local date and time). Injectable so that tests and headless runs
// control it; by default it reads the system clock.
#include <chrono>
#include <functional>

namespace platform {

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Current time, as the system clock or the installed source reports it.
    static TimePoint Now();
    // Installs a time source; an empty function restores the system clock.
    static void SetSource(std::function<TimePoint()> source);
    // Offset of local time from UTC, in minutes (system setting unless overridden).
    static int LocalOffsetMinutes();
    static void SetLocalOffsetMinutes(int minutes);
    static void ResetLocalOffset();
    // Moves the reported time forward by `by` on top of any source (play scripts' `clock +D`);
    // ResetMovedForward returns to no shift.
    static void MoveForward(std::chrono::system_clock::duration by);
    static void ResetMovedForward();
};

// A controllable clock for tests: installs itself as the source while alive.
class ManualWallClock {
public:
    explicit ManualWallClock(WallClock::TimePoint start);
    ~ManualWallClock();
    void Set(WallClock::TimePoint t) { _now = t; }
    void Advance(std::chrono::milliseconds d) { _now += d; }
    WallClock::TimePoint Now() const { return _now; }

private:
    WallClock::TimePoint _now;
};

}  // namespace platform
