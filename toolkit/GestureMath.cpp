/*
 * Measures signed angles between 2D vectors and brings angles into a one-turn range by adding or
 * removing 360.
 */
#include "toolkit/GestureMath.h"

#include <cmath>

namespace {

// Far outside one turn, whole turns are taken off at once so that the wrapping loops stay short.
float Shorten(float angle) { return std::fabs(angle) > 720 ? std::fmod(angle, 360.0f) : angle; }

}  // namespace

float GestureMath::SignedAngle(engine::Vector2 from, engine::Vector2 to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    float dot = Clamp(engine::Vector2::Dot(from, to) / denominator, -1, 1);
    float angle = std::acos(dot) * 57.29578f;
    float cross = from.x * to.y - from.y * to.x;
    // From (1, 0) to (0, -1) the arc is 90 and the cross product -1, giving -90.
    return cross >= 0 ? angle : -angle;
}

float GestureMath::WrapSigned(float angle) {
    // Subtracting 360 from infinity leaves infinity, so the loops below would not end.
    if (!std::isfinite(angle)) return angle;
    angle = Shorten(angle);
    while (angle < -180) angle += 360;
    while (angle > 180) angle -= 360;
    return angle;
}

float GestureMath::WrapPositive(float angle) {
    if (!std::isfinite(angle)) return angle;
    angle = Shorten(angle);
    while (angle < 0) angle += 360;
    while (angle > 360) angle -= 360;
    return angle;
}
