/*
 * Turns the elapsed fraction of a tween into an eased one. EaseValue settles both ends first, then
 * picks a formula by curve; the power, elastic and bounce families share helpers, and the others
 * are written out in the switch. InOut curves run an In shape over the first half and an Out shape
 * over the second. No state is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float PI_ = 3.14159265358979323846f;
constexpr float HALF_PI = 1.57079632679489661923f;
constexpr float TWO_PI = 6.28318530717958647692f;

// Four arcs of the same parabola; each shift centres t on an arc's lowest point and each added
// constant is the height there. Neighbouring arcs meet at 1: at t = 1 / 2.75 the first gives
// 7.5625 / 7.5625 = 1, and the second gives 0.25 + 0.75 = 1. Changing one constant alone makes the
// curve jump.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Phase shift and amplitude of the Elastic curves.
void ElasticShape(float& amplitude, float period, float& shift) {
    // asin(1 / amplitude) needs an amplitude of at least 1, so smaller ones are raised to 1, where
    // the shift is a quarter period. In both branches amplitude * sin(shift * TWO_PI / period) is
    // 1, which lets the curves meet their fixed ends without a jump.
    if (amplitude < 1) {
        amplitude = 1;
        shift = period / 4;
    } else {
        shift = period / TWO_PI * std::asin(1 / amplitude);
    }
}

float Power(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}

float InPow(float t, int n) { return Power(t, n); }
float OutPow(float t, int n) { return 1 - Power(1 - t, n); }
float InOutPow(float t, int n) {
    if (t < 0.5f) return Power(2 * t, n) / 2;
    return 1 - Power(2 - 2 * t, n) / 2;
}

}  // namespace

float EaseValue(Ease ease, float t, float s, float period) {
    // Exact ends for every curve.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * HALF_PI);
        case Ease::OutSine: return std::sin(t * HALF_PI);
        case Ease::InOutSine: return -0.5f * (std::cos(PI_ * t) - 1);
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        // At t = 0 this formula would give 2^-10, about 0.001; the early return above supplies the
        // exact 0.
        case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 10 * (2 * t - 1));
            return 0.5f * (2 - std::pow(2.0f, -10 * (2 * t - 1)));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: {
            float u = t - 1;
            return std::sqrt(1 - u * u);
        }
        case Ease::InOutCirc: {
            float u = 2 * t;
            if (u < 1) return -0.5f * (std::sqrt(1 - u * u) - 1);
            u -= 2;
            return 0.5f * (std::sqrt(1 - u * u) + 1);
        }
        // Negative while t < s / (s + 1), about 0.63 with the default overshoot, so the value
        // first backs away from its goal.
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            float k = s * 1.525f;
            float u = 2 * t;
            if (u < 1) return 0.5f * (u * u * ((k + 1) * u - k));
            u -= 2;
            return 0.5f * (u * u * ((k + 1) * u + k) + 2);
        }
        case Ease::InElastic: {
            float p = period > 0 ? period : 0.3f;
            // Here s is the amplitude; a caller that gives none gets the default overshoot, which
            // is above 1 and so is used unchanged.
            float a = s, shift = 0;
            ElasticShape(a, p, shift);
            float u = t - 1;
            return -(a * std::pow(2.0f, 10 * u) * std::sin((u - shift) * TWO_PI / p));
        }
        case Ease::OutElastic: {
            float p = period > 0 ? period : 0.3f;
            float a = s, shift = 0;
            ElasticShape(a, p, shift);
            return a * std::pow(2.0f, -10 * t) * std::sin((t - shift) * TWO_PI / p) + 1;
        }
        case Ease::InOutElastic: {
            float p = period > 0 ? period : 0.45f;
            float a = s, shift = 0;
            ElasticShape(a, p, shift);
            float u = 2 * t - 1;
            if (u < 0) return -0.5f * (a * std::pow(2.0f, 10 * u) * std::sin((u - shift) * TWO_PI / p));
            return a * std::pow(2.0f, -10 * u) * std::sin((u - shift) * TWO_PI / p) * 0.5f + 1;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return (1 - OutBounce(1 - 2 * t)) * 0.5f;
            return OutBounce(2 * t - 1) * 0.5f + 0.5f;
    }
    // Reached only by a value outside the enum, which is then eased linearly.
    return t;
}

}  // namespace engine
