// Shake and punch tweens: a chain of offsets from the start value, each reached in its own
// eased segment, the last one 0 so that the value ends where it began.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

// Segment i runs from offsets[i - 1] (zero for the first) to offsets[i] and closes at ends[i], so
// both vectors must have the same size. Render works from `start` and the fraction alone and keeps
// nothing between calls, so it can be asked for any moment in any order. The loop index is
// ignored: every loop plays the same offsets around the same start.
class OffsetsCore : public TweenCore {
public:
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    std::vector<Vector3> offsets;  // the last is 0
    std::vector<double> ends;      // end of each segment as a fraction of the tween, the last 1
    bool snapping = false;
    Vector3 start;

protected:
    // Runs when the delay is over, so the offsets are centred on the value found then, not on the
    // one at creation. Clearing `speedBased` keeps the duration in seconds.
    void Startup() override {
        start = getter();
        speedBased = false;
    }
    void Render(double fraction, int, bool) override {
        // Both ends skip easing and snapping. At fraction 1 the zero offset puts back the exact
        // start value, so a start of 0.3 returns as 0.3 even when snapping.
        if (fraction >= 1 || offsets.empty()) return setter(start + (offsets.empty() ? Vector3{} : offsets.back()));
        if (fraction <= 0) return setter(start);
        // Finds the first end above the fraction; a fraction that lies on an end belongs to the
        // next segment. With ends 1/6, 1/2 and 1, fraction 0.25 gives i = 1, from = 1/6, span =
        // 1/3 and local = 0.25.
        size_t i = std::upper_bound(ends.begin(), ends.end(), fraction) - ends.begin();
        i = std::min(i, ends.size() - 1);
        double from = i == 0 ? 0.0 : ends[i - 1];
        double span = ends[i] - from;
        // A segment without length shows its end offset instead of dividing by zero.
        double local = span > 0 ? (fraction - from) / span : 1.0;
        Vector3 a = i == 0 ? Vector3{} : offsets[i - 1];
        Vector3 v = start + a + (offsets[i] - a) * Eased(local);
        // Rounds the final value, not the offset: start 0.3 plus offset 0.4 gives 0.7 and is set
        // as 1.
        if (snapping) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
        setter(v);
    }
};

// Segment ends from relative segment lengths.
std::vector<double> Ends(const std::vector<double>& lengths) {
    // Lengths 1, 2, 3 add up to 6 and give the ends 1/6, 1/2 and 1.
    double sum = 0;
    for (double l : lengths) sum += l;
    std::vector<double> out;
    double acc = 0;
    for (double l : lengths) {
        acc += l;
        out.push_back(sum > 0 ? acc / sum : 1.0);
    }
    // The running sum may miss 1 by a rounding error, and Render's search relies on the last end
    // lying above every fraction below 1.
    if (!out.empty()) out.back() = 1.0;
    return out;
}

// Number of segments: 10 per second over 0.5 s gives 5, over 0.25 s gives 2.5, cut to 2. Two is
// the least that works, one segment away from the start and one back.
int Swings(int vibrato, float duration) {
    float n = static_cast<float>(vibrato) * duration;
    return std::isfinite(n) ? std::max(2, static_cast<int>(n)) : 2;
}

// How Shake turns an angle into an offset. Plane and AboutZ read strength.x alone; Axes uses all
// three components.
enum class Shape { Plane, AboutZ, Axes };

// `offsets` and `lengths` must be equally long. A negative or non-finite duration becomes 0, for
// which Goto goes straight to the end, that is, the start value. The accessors hold a plain
// pointer to the transform, so the life token has to go with them to stop the tween when the
// transform is gone.
Tween MakeOffsets(Transform& t, float duration, std::function<Vector3()> get, std::function<void(Vector3)> set,
                  std::vector<Vector3> offsets, std::vector<double> lengths, bool snapping) {
    auto core = std::make_shared<OffsetsCore>();
    core->getter = std::move(get);
    core->setter = std::move(set);
    core->offsets = std::move(offsets);
    core->ends = Ends(lengths);
    core->snapping = snapping;
    core->duration = std::isfinite(duration) && duration > 0 ? duration : 0;
    core->target = &t;
    core->life = t.Token();
    RegisterTween(core);
    return Tween(core);
}

Tween Shake(Transform& t, float duration, Vector3 strength, Shape shape, int vibrato, float randomness,
            bool snapping, bool fadeOut, std::function<Vector3()> get, std::function<void(Vector3)> set) {
    const int n = Swings(vibrato, duration);
    // With randomness 0, also used for a non-finite value, each shake goes exactly opposite to the
    // last one.
    randomness = std::clamp(std::isfinite(randomness) ? randomness : 0.0f, 0.0f, 180.0f);
    std::vector<Vector3> offsets;
    std::vector<double> lengths;
    // The order and number of random draws decide what a seeded run looks like: one for the first
    // angle, one for each later shake and, for Axes, one more per shake for z.
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < n; ++i) {
        // When fading, five segments last 1 to 5 parts of 15, so the first takes a fifteenth of
        // the time and the last a third.
        lengths.push_back(fadeOut ? i + 1.0 : 1.0);
        if (i == n - 1) {
            offsets.push_back({});
            break;
        }
        // Each shake heads roughly opposite to the last one.
        if (i > 0) angle = angle - 180 + Random::Range(-randomness, randomness);
        // With n = 5 the shakes have factors 1, 0.8, 0.6 and 0.4, and the closing zero follows.
        float decay = fadeOut ? static_cast<float>(n - i) / n : 1.0f;
        float cx = std::cos(angle * DEG2RAD), sy = std::sin(angle * DEG2RAD);
        Vector3 o;
        switch (shape) {
            case Shape::Plane: o = Vector3{cx, sy, 0} * strength.x; break;
            case Shape::AboutZ: o = Vector3{0, 0, cx * strength.x}; break;
            case Shape::Axes: o = {cx * strength.x, sy * strength.y, Random::Range(-1.0f, 1.0f) * strength.z}; break;
        }
        offsets.push_back(o * decay);
    }
    return MakeOffsets(t, duration, std::move(get), std::move(set), std::move(offsets), std::move(lengths), snapping);
}

// Swings alternate between the punch direction and its opposite while the allowed length shrinks
// evenly. For a punch of length 10, n = 5 and elasticity 0.5, the lengths are 10, -4, 6, -2 and 0.
// Elasticity 0 makes the backward swings stop at the start value.
Tween Punch(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity, bool snapping,
            std::function<Vector3()> get, std::function<void(Vector3)> set) {
    const int n = Swings(vibrato, duration);
    elasticity = std::clamp(std::isfinite(elasticity) ? elasticity : 1.0f, 0.0f, 1.0f);
    float strength = punch.Magnitude();
    const float decay = strength / n;
    auto clampLength = [](Vector3 v, float max) {
        float m = v.Magnitude();
        return m > max && m > 0 ? v * (max / m) : v;
    };
    std::vector<Vector3> offsets;
    std::vector<double> lengths;
    for (int i = 0; i < n; ++i) {
        lengths.push_back(i + 1.0);  // the swings slow down
        if (i == n - 1) offsets.push_back({});
        else if (i == 0) offsets.push_back(punch);
        else if (i % 2 == 1) offsets.push_back(-clampLength(punch, strength * elasticity));
        else offsets.push_back(clampLength(punch, strength));
        // The limit keeps rounding errors from making the strength negative, which would flip a
        // swing's direction.
        strength = std::max(0.0f, strength - decay);
    }
    return MakeOffsets(t, duration, std::move(get), std::move(set), std::move(offsets), std::move(lengths), snapping);
}

std::function<Vector3()> LocalPos(Transform& t) {
    Transform* p = &t;
    return [p] { return p->LocalPosition(); };
}
std::function<void(Vector3)> SetLocalPos(Transform& t) {
    Transform* p = &t;
    return [p](Vector3 v) { p->SetLocalPosition(v); };
}
std::function<Vector3()> LocalScale(Transform& t) {
    Transform* p = &t;
    return [p] { return p->LocalScale(); };
}
std::function<void(Vector3)> SetLocalScale(Transform& t) {
    Transform* p = &t;
    return [p](Vector3 v) { p->SetLocalScale(v); };
}
std::function<Vector3()> LocalEuler(Transform& t) {
    Transform* p = &t;
    return [p] { return p->RawLocalEulerAngles(); };
}
std::function<void(Vector3)> SetLocalEuler(Transform& t) {
    Transform* p = &t;
    return [p](Vector3 v) { p->SetLocalEulerAngles(v); };
}

// Fills all axes, though the shapes used with a single number read just x.
Vector3 Uniform(float s) { return {s, s, s}; }

}  // namespace

Tween DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
    return Shake(t, duration, Uniform(strength), Shape::Plane, vibrato, randomness, snapping, fadeOut, LocalPos(t),
                 SetLocalPos(t));
}
Tween DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
    return Shake(t, duration, strength, Shape::Axes, vibrato, randomness, snapping, fadeOut, LocalPos(t),
                 SetLocalPos(t));
}
Tween DOShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, duration, Uniform(strength), Shape::AboutZ, vibrato, randomness, false, fadeOut, LocalEuler(t),
                 SetLocalEuler(t));
}
Tween DOShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, duration, strength, Shape::Axes, vibrato, randomness, false, fadeOut, LocalEuler(t),
                 SetLocalEuler(t));
}
Tween DOShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, duration, Uniform(strength), Shape::Plane, vibrato, randomness, false, fadeOut, LocalScale(t),
                 SetLocalScale(t));
}
Tween DOShakeScale(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, duration, strength, Shape::Axes, vibrato, randomness, false, fadeOut, LocalScale(t),
                 SetLocalScale(t));
}

// Punches draw no random numbers: the same arguments give the same offsets.
Tween DOPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity, bool snapping) {
    return Punch(t, punch, duration, vibrato, elasticity, snapping, LocalPos(t), SetLocalPos(t));
}
Tween DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, punch, duration, vibrato, elasticity, false, LocalScale(t), SetLocalScale(t));
}

}  // namespace engine
