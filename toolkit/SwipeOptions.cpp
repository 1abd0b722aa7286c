/*
 * Decides whether a swipe angle falls inside a sector and writes the swipe log line.
 */
#include "toolkit/SwipeOptions.h"

#include <charconv>

#include "engine/Log.h"

void SwipeSector::Fields(engine::FieldVisitor& f) {
    f("angleMin", angleMin);
    f("angleMax", angleMax);
    f("dragSize", dragSize);
    f("onSwiped", onSwiped);
    f("isEventSent", isEventSent);
}

bool SwipeRules::InSector(const SwipeSector& sector, float a) {
    // For a sector from 200 to 300, an angle of -90 becomes 270 and matches.
    float b = sector.angleMin < 0 ? GestureMath::WrapSigned(a) : GestureMath::WrapPositive(a);
    return sector.angleMin < b && b < sector.angleMax;
}

namespace {

std::string Shortest(float v) {
    char buffer[32];
    // to_chars writes no terminating zero, so the returned end pointer bounds the string.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

}  // namespace

void SwipeRules::LogSwipe(float angle, float magnitude) {
    engine::Log::Info("Swipe Ang:" + Shortest(angle) + ", Magn:" + Shortest(magnitude));
}
