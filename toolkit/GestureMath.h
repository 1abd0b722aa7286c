#pragma once
// Angle and clamping rules shared by the gesture components.
#include "engine/Math.h"

class GestureMath {
public:
    // The signed angle in degrees from `from` to `to`: its size is the arc cosine of the dot
    // product of the unit vectors, its sign + when from.x * to.y - from.y * to.x >= 0; 0 when
    // the product of the lengths is below 1e-15.
    static float SignedAngle(engine::Vector2 from, engine::Vector2 to);
    // The signed angle from +x to `v`, in [-180, 180].
    static float SwipeAngle(engine::Vector2 v) { return SignedAngle({1, 0}, v); }
    // `angle` brought by whole turns into [-180, 180] or [0, 360] (the bounds themselves kept).
    static float WrapSigned(float angle);
    static float WrapPositive(float angle);
    // `value` below `min` gives `min`, else above `max` gives `max` (min wins when min > max).
    static float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
};
