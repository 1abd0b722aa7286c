/*
 * Gives the time from a replaceable source, the system clock by default, plus a shift that applies
 * to whichever source is in use.
 */
#include "platform/WallClock.h"

#include <ctime>
#include <optional>

namespace platform {
namespace {
std::function<WallClock::TimePoint()> g_source;
std::optional<int> g_offset;
std::chrono::system_clock::duration g_movedForward{};
}  // namespace

WallClock::TimePoint WallClock::Now() {
    return (g_source ? g_source() : std::chrono::system_clock::now()) + g_movedForward;
}

void WallClock::MoveForward(std::chrono::system_clock::duration by) { g_movedForward += by; }
void WallClock::ResetMovedForward() { g_movedForward = {}; }

void WallClock::SetSource(std::function<TimePoint()> source) { g_source = std::move(source); }

int WallClock::LocalOffsetMinutes() {
    if (g_offset) return *g_offset;
    // Uses the shifted time, so the offset follows daylight saving at that moment. The system
    // gives seconds east of UTC: 19800 becomes 330 minutes.
    std::time_t t = std::chrono::system_clock::to_time_t(Now());
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

void WallClock::SetLocalOffsetMinutes(int minutes) { g_offset = minutes; }
void WallClock::ResetLocalOffset() { g_offset.reset(); }

ManualWallClock::ManualWallClock(WallClock::TimePoint start) : _now(start) {
    WallClock::SetSource([this] { return _now; });
}

// An empty source brings back the system clock, not a source set earlier.
ManualWallClock::~ManualWallClock() { WallClock::SetSource({}); }

}  // namespace platform
