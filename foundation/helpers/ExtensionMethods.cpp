/*
 * Stateless helpers for scene objects, delayed actions, vectors, angles, ranges and tweens. The
 * value helpers take their input by copy and return the result, so callers must use what comes
 * back. The delayed actions hand over to WaitAndDoUtil, and the clamped mappings build on the
 * plain ones. The tween helpers keep references to what they move, so their effect goes on after
 * the call returns.
 */
#include "foundation/helpers/ExtensionMethods.h"

#include "foundation/routines/WaitAndDoUtil.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"

namespace {

constexpr float DEG_TO_RAD = 0.017453292f;

// Turns a reference into a usable object or throws with the parameter's name in the message.
engine::GameObject& Required(const engine::Ref<engine::GameObject>& object, const char* name) {
    if (!object)
        throw engine::MissingReferenceError(std::string("ReplaceWith: the object '") + name +
                                            "' is missing or destroyed");
    return *object;
}

}  // namespace

void ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject> go, engine::Ref<engine::GameObject> other) {
    // Both references are checked before the first SetActive, so a bad second one can't leave the
    // first object switched off with nothing in its place.
    engine::GameObject& from = Required(go, "go");
    engine::GameObject& to = Required(other, "other");
    from.SetActive(false);
    to.SetActive(true);
}

// Shares WaitThenDo with WaitAndDoEndOfFrame; the two differ just in the wait object they pass.
engine::RoutineHandle ExtensionMethods::WaitAndDo(engine::Ref<engine::Component> mono, float waitTime,
                                                  std::function<void()> action) {
    return DoredUvuraz::TavioLibs::Utilities::WaitAndDoUtil::WaitThenDo(mono, engine::WaitForSeconds(waitTime), std::move(action));
}

engine::RoutineHandle ExtensionMethods::WaitAndDoEndOfFrame(engine::Ref<engine::Component> mono,
                                                            std::function<void()> action) {
    return DoredUvuraz::TavioLibs::Utilities::WaitAndDoUtil::WaitThenDo(mono, engine::WaitForEndOfFrame(), std::move(action));
}

// An absent value keeps the old component, while a given 0 counts as a value: {1, 2, 3} with only
// y = 0 gives {1, 0, 3}.
engine::Vector3 ExtensionMethods::Set(engine::Vector3 c, std::optional<float> x, std::optional<float> y,
                                      std::optional<float> z) {
    return {x.value_or(c.x), y.value_or(c.y), z.value_or(c.z)};
}

engine::Color ExtensionMethods::Set(engine::Color c, std::optional<float> r, std::optional<float> g,
                                    std::optional<float> b, std::optional<float> a) {
    return {r.value_or(c.r), g.value_or(c.g), b.value_or(c.b), a.value_or(c.a)};
}

engine::Vector2 ExtensionMethods::Set(engine::Vector2 c, std::optional<float> x, std::optional<float> y) {
    return {x.value_or(c.x), y.value_or(c.y)};
}

engine::Vector3 ExtensionMethods::SetNoDepth(engine::Vector3 c, std::optional<float> x, std::optional<float> y) {
    return {x.value_or(c.x), y.value_or(c.y), 0.0f};
}

// Whole turns are taken off with fmod (exact in floating point) instead of one turn at a time,
// so huge and infinite angles end; the results equal those of turning step by step.
float ExtensionMethods::ClampAngle0360(float angle) {
    if (std::isnan(angle)) return angle;
    // Infinities must be answered before the fmod calls, since fmod of an infinity is NaN.
    if (std::isinf(angle)) return angle > 0 ? 360.0f : 0.0f;
    // For example, -450 leaves -90 and becomes 270, while -720 leaves 0 and stays there. Negative
    // multiples of 360 thus end at 0 and positive ones at 360.
    if (angle < 0) {
        float r = std::fmod(angle, 360.0f) + 0.0f;  // (-360, 0]; +0 turns -0 into 0
        return r < 0 ? r + 360.0f : r;
    }
    if (angle > 360.0f) {
        float r = std::fmod(angle, 360.0f);  // [0, 360)
        // A remainder of 0 here means a positive multiple of 360, so 720 gives 360, while 725
        // gives 5.
        return r == 0 ? 360.0f : r;
    }
    return angle;
}

float ExtensionMethods::ClampAngle_180(float angle) {
    if (std::isnan(angle)) return angle;
    if (std::isinf(angle)) return angle > 0 ? 180.0f : -180.0f;
    // The remainder may still lie below -180 and then needs one more turn: -190 becomes 170. For
    // -540 the remainder is exactly -180, which is kept.
    if (angle < -180.0f) {
        float r = std::fmod(angle, 360.0f) + 0.0f;  // (-360, 0]
        return r < -180.0f ? r + 360.0f : r;
    }
    // The mirror case: 190 becomes -170, and 540 leaves 180, which is kept.
    if (angle > 180.0f) {
        float r = std::fmod(angle, 360.0f);  // [0, 360)
        return r > 180.0f ? r - 360.0f : r;
    }
    return angle;
}

engine::Vector2 ExtensionMethods::DegreeToVector2(float degree) { return RadianToVector2(degree * DEG_TO_RAD); }

engine::Vector2 ExtensionMethods::RadianToVector2(float radian) { return {std::cos(radian), std::sin(radian)}; }

// The standard rotation matrix with y pointing up: 90 degrees takes (1, 0) to about (0, 1).
engine::Vector2 ExtensionMethods::Rotate(engine::Vector2 v, float degrees) {
    const float r = degrees * DEG_TO_RAD;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Linear and unclamped: 5 in 0..10 mapped to 100..200 gives 150, and 15 gives 250. baseMin and
// baseMax must differ, because their difference is the divisor.
float ExtensionMethods::Map(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax) {
    return (baseCurrent - baseMin) / (baseMax - baseMin) * (targetMax - targetMin) + targetMin;
}

// Clamps the result rather than the input, so targetMin has to be the lower bound. For a falling
// mapping use MapClampedInverse instead of swapping the targets.
float ExtensionMethods::MapClamped(float baseCurrent, float baseMin, float baseMax, float targetMin,
                                   float targetMax) {
    const float v = Map(baseCurrent, baseMin, baseMax, targetMin, targetMax);
    if (v < targetMin) return targetMin;
    if (v > targetMax) return targetMax;
    return v;
}

// Flips the fraction before scaling: 2 in 0..10 mapped to 0..100 gives 80, and baseMin lands on
// targetMax.
float ExtensionMethods::MapInverse(float baseCurrent, float baseMin, float baseMax, float targetMin,
                                   float targetMax) {
    return (1 - (baseCurrent - baseMin) / (baseMax - baseMin)) * (targetMax - targetMin) + targetMin;
}

float ExtensionMethods::MapClampedInverse(float baseCurrent, float baseMin, float baseMax, float targetMin,
                                          float targetMax) {
    const float v = MapInverse(baseCurrent, baseMin, baseMax, targetMin, targetMax);
    if (v < targetMin) return targetMin;
    if (v > targetMax) return targetMax;
    return v;
}

// On a 1000 by 500 screen, the screen-space branch turns (500, 250) into (0, 0) and ignores the
// canvas.
engine::Vector2 ExtensionMethods::ScreenToCanvasPoint(const engine::RectTransform& canvas,
                                                      engine::Vector2 screenPoint, bool isScreenSpace) {
    if (isScreenSpace)
        return {screenPoint.x - engine::Screen::width * 0.5f, screenPoint.y - engine::Screen::height * 0.5f};
    const engine::Vector2 anchored = canvas.AnchoredPosition();
    // The x scale divides both axes and must not be 0. With the anchor at (100, 100) and scale 2,
    // the point (300, 200) gives (100, 50).
    const float scale = canvas.Transform().LocalScale().x;
    return {(screenPoint.x - anchored.x) / scale, (screenPoint.y - anchored.y) / scale};
}

void ExtensionMethods::DoHit(engine::Transform& t, float timeInSeconds) {
    const float half = timeInSeconds * 0.5f;
    // The way back starts from the completion callback, so the two turns never overlap; 0.4
    // seconds gives 0.2 each. The callback holds `t` by reference.
    engine::DORotate(t, {0, 0, -30}, half).OnComplete([&t, half] {
        engine::DORotate(t, {0, 0, 0}, half).SetEase(engine::Ease::OutBack);
    });
}

engine::Tween ExtensionMethods::DOAnchorPosPath(engine::RectTransform& target, std::vector<engine::Vector3> path,
                                                float duration, engine::PathType pathType, int resolution) {
    if (resolution < 2) resolution = 1;
    // The path tween works on 3D points, so the getter adds z = 0 and the setter drops z. Both
    // capture the rectangle by reference, so it must live as long as the tween runs.
    return engine::DOPath(
               [&target] {
                   const engine::Vector2 p = target.AnchoredPosition();
                   return engine::Vector3{p.x, p.y, 0};
               },
               [&target](engine::Vector3 p) { target.SetAnchoredPosition({p.x, p.y}); }, std::move(path), duration,
               pathType, resolution)
        .SetTarget(target);
}
