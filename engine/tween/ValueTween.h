#pragma once
// A tween of one value read through a getter and written through a setter: the building block
// of the move, scale, rotate, colour and value tweens.
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

// Arithmetic a value needs to be tweened.
template <class T>
struct TweenValueMath {
    static T Add(T a, T b) { return a + b; }
    static T Sub(T a, T b) { return a - b; }
    static T Scale(T a, float s) { return a * s; }
};
template <>
struct TweenValueMath<Color> {
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Scale(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
};

inline float TweenDistance(float v) { return std::fabs(v); }
inline float TweenDistance(Vector2 v) { return v.Magnitude(); }
inline float TweenDistance(Vector3 v) { return v.Magnitude(); }
inline float TweenDistance(Color c) { return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a); }

template <class T>
class ValueTweenCore : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using M = TweenValueMath<T>;

    ValueTweenCore(Getter g, Setter s, T endValue) : getter(std::move(g)), setter(std::move(s)), endInput(endValue) {}

    Getter getter;
    Setter setter;
    T endInput;  // as given (an offset when relative)
    T start{}, end{}, change{};

protected:
    void Startup() override {
        start = getter();
        end = relative ? M::Add(start, endInput) : endInput;
        SetChange();
        if (speedBased) {
            float speed = duration;
            duration = speed > 0 ? TweenDistance(change) / speed : 0;
        }
    }
    // Computes `change` from `start` and `end` (rotations wrap it).
    virtual void SetChange() { change = M::Sub(end, start); }

    void Render(double fraction, int loopIndex, bool) override {
        int increments = Increments(loopIndex);
        float e = Eased(fraction);
        if (increments == 0) {
            // Exact values at both ends.
            if (e == 0) return setter(start);
            if (e == 1) return setter(end);
            return setter(M::Add(start, M::Scale(change, e)));
        }
        T base = M::Add(start, M::Scale(change, static_cast<float>(increments)));
        setter(M::Add(base, M::Scale(change, e)));
    }
};

// Starts a tween of a value; `target` identifies it for KillTweensOf / IsTweening, and with
// `life` it stops silently once that object is gone.
template <class Core, class... Args>
Tween StartTween(float duration, const void* target, std::shared_ptr<LifeToken> life, Args&&... args) {
    auto core = std::make_shared<Core>(std::forward<Args>(args)...);
    core->duration = std::isfinite(duration) && duration > 0 ? duration : 0;
    core->target = target;
    core->life = std::move(life);
    RegisterTween(core);
    return Tween(core);
}

// Generic value tweens from a getter and a setter.
Tween DOFloat(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
Tween DOVector2(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                float duration);
Tween DOVector3(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                float duration);
Tween DOColor(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration);
// A value from `from` to `to`, handed to `onValue` at every update.
Tween DOVirtualFloat(float from, float to, float duration, std::function<void(float)> onValue);

}  // namespace engine
