#pragma once
// The game's small helpers: swapping scene objects, delayed actions on a component, vector and
// colour edits, angle clamps, mappings, enumeration stepping and one-shot listeners.
#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

class ExtensionMethods {
public:
    // Deactivates `go`, then activates `other` (the same object twice ends active). Both are
    // required: a missing or destroyed one throws engine::MissingReferenceError before either
    // object is touched.
    static void ReplaceWith(engine::Ref<engine::GameObject> go, engine::Ref<engine::GameObject> other);

    // Starts on `mono` a routine that waits `waitTime` seconds of game time (standing still at
    // time scale 0; at least one frame, so never inside this call) and then runs `action` once.
    // The routine dies with `mono`'s object (deactivation included); stop it early with
    // mono->StopCoroutine(handle). A `mono` that was never set or an empty action throws
    // std::invalid_argument; a destroyed `mono` starts nothing (logged) and gives an empty handle.
    static engine::RoutineHandle WaitAndDo(engine::Ref<engine::Component> mono, float waitTime,
                                           std::function<void()> action);
    // The same, waiting for the end of the current frame.
    static engine::RoutineHandle WaitAndDoEndOfFrame(engine::Ref<engine::Component> mono, std::function<void()> action);

    // `c` with each given component replaced.
    static engine::Vector3 Set(engine::Vector3 c, std::optional<float> x = {}, std::optional<float> y = {},
                               std::optional<float> z = {});
    static engine::Color Set(engine::Color c, std::optional<float> r = {}, std::optional<float> g = {},
                             std::optional<float> b = {}, std::optional<float> a = {});
    static engine::Vector2 Set(engine::Vector2 c, std::optional<float> x = {}, std::optional<float> y = {});
    // As Set, and the third component becomes 0.
    static engine::Vector3 SetNoDepth(engine::Vector3 c, std::optional<float> x = {}, std::optional<float> y = {});

    // The angle brought into [0, 360] by whole turns; 360 stays 360, so do positive multiples
    // of it. Infinities give the nearer end (+inf 360, -inf 0); NaN stays NaN.
    static float ClampAngle0360(float angle);
    // The angle brought into [-180, 180] by whole turns; -180 and 180 stay. Infinities give the
    // nearer end; NaN stays NaN.
    static float ClampAngle_180(float angle);

    // (cos r, sin r) with r = degree × π/180 in single precision.
    static engine::Vector2 DegreeToVector2(float degree);
    static engine::Vector2 RadianToVector2(float radian);
    // `v` turned counter-clockwise by `degrees`.
    static engine::Vector2 Rotate(engine::Vector2 v, float degrees);

    static float Map(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);
    static float MapClamped(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);
    static float MapInverse(float baseCurrent, float baseMin, float baseMax, float targetMin, float targetMax);
    static float MapClampedInverse(float baseCurrent, float baseMin, float baseMax, float targetMin,
                                   float targetMax);

    // With `isScreenSpace`: the point relative to the screen's centre; otherwise relative to the
    // rectangle's anchored position, divided by its horizontal local scale.
    static engine::Vector2 ScreenToCanvasPoint(const engine::RectTransform& canvas, engine::Vector2 screenPoint,
                                               bool isScreenSpace = false);

    // Adds `action` to `ev`, and a second listener that removes it when `ev` is raised.
    template <class... Args>
    static void AddListenerOnce(engine::Event<Args...>& ev, std::type_identity_t<std::function<void(Args...)>> action) {
        const engine::ListenerId id = ev.Add(std::move(action));
        ev.Add([&ev, id](Args...) { ev.Remove(id); });
    }

    // A knock wobble: turns `t` to (0, 0, -30) degrees in half the time with the default ease,
    // then back to (0, 0, 0) in the other half with OutBack. The tweens belong to no owner and
    // stop when `t`'s object is destroyed.
    static void DoHit(engine::Transform& t, float timeInSeconds);

    // A path tween of the rectangle's anchored position through `path` (x and y of each point),
    // with the rectangle as its target. Resolutions below 2 become 1.
    static engine::Tween DOAnchorPosPath(engine::RectTransform& target, std::vector<engine::Vector3> path,
                                         float duration, engine::PathType pathType = engine::PathType::Linear,
                                         int resolution = 10);

    // The next (previous) value of the enumeration in ascending numeric order, wrapping round.
    // The enumeration's values come from its ZERBIN_ENUM_NAMES list; a value that is not in
    // it throws std::invalid_argument.
    template <class T>
    static T Next(T src) {
        const std::vector<T> values = SortedValues<T>();
        const std::size_t position = PositionOf(values, src);
        return values[position + 1 == values.size() ? 0 : position + 1];
    }
    template <class T>
    static T Previous(T src) {
        const std::vector<T> values = SortedValues<T>();
        const std::size_t position = PositionOf(values, src);
        return values[position == 0 ? values.size() - 1 : position - 1];
    }

private:
    template <class T>
    static std::vector<T> SortedValues() {
        std::vector<T> values;
        for (const auto& entry : engine::EnumNames<T>::Get()) values.push_back(entry.second);
        std::stable_sort(values.begin(), values.end(), [](T a, T b) {
            using U = std::underlying_type_t<T>;
            return static_cast<U>(a) < static_cast<U>(b);
        });
        return values;
    }
    template <class T>
    static std::size_t PositionOf(const std::vector<T>& values, T src) {
        auto it = std::find(values.begin(), values.end(), src);
        if (it == values.end())
            throw std::invalid_argument("not a defined value of its enumeration: " +
                                        std::to_string(static_cast<long long>(src)));
        return static_cast<std::size_t>(it - values.begin());
    }
};
