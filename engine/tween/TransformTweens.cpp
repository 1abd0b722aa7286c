// Move, rotate, scale and jump tweens of a transform.
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

// Binds accessors that take a transform to this one, giving the argument-free getter and setter
// that the value tween expects. They hold a plain pointer, which is why the life token is passed
// along.
template <class T, class Get, class Set>
Tween Make(Transform& t, T end, float duration, Get get, Set set) {
    Transform* p = &t;
    return StartTween<ValueTweenCore<T>>(duration, p, t.Token(), [p, get] { return get(*p); },
                                         [p, set](T v) { set(*p, v); }, end);
}

// One axis of a vector value; the other axes are read fresh at every update.
template <class Get, class Set>
Tween MakeAxis(Transform& t, int axis, float end, float duration, Get get, Set set) {
    // Returns a reference, so the same lambda serves to read the axis and to write it.
    auto component = [axis](Vector3& v) -> float& { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); };
    return Make<float>(
        t, end, duration, [get, component](Transform& tr) {
            Vector3 v = get(tr);
            return component(v);
        },
        [get, set, component](Transform& tr, float x) {
            // Reading the whole vector again just before writing lets DOMoveX and DOMoveY run on
            // one transform together; a vector stored at the start would undo the other tween's
            // progress.
            Vector3 v = get(tr);
            component(v) = x;
            set(tr, v);
        });
}

// Getter and setter must be passed as a pair from the same space, or the start value would be read
// in one space and written in another.
const auto WORLD_POS = [](Transform& t) { return t.Position(); };
const auto SET_WORLD_POS = [](Transform& t, Vector3 v) { t.SetPosition(v); };
const auto LOCAL_POS = [](Transform& t) { return t.LocalPosition(); };
const auto SET_LOCAL_POS = [](Transform& t, Vector3 v) { t.SetLocalPosition(v); };
const auto SCALE = [](Transform& t) { return t.LocalScale(); };
const auto SET_SCALE = [](Transform& t, Vector3 v) { t.SetLocalScale(v); };

// Rotation: the change depends on the mode.
class RotateCore : public ValueTweenCore<Vector3> {
public:
    RotateCore(Getter g, Setter s, Vector3 endValue, RotateMode m)
        : ValueTweenCore(std::move(g), std::move(s), endValue), mode(m) {}
    RotateMode mode;

protected:
    void SetChange() override {
        // The end value is itself the turn here, so 720 stays two full turns. A relative tween
        // takes the plain difference below instead.
        if (mode == RotateMode::LocalAxisAdd && !relative) {
            end = start + endInput;
            change = endInput;
            return;
        }
        change = end - start;
        if (mode == RotateMode::Fast && !relative) {
            // The shortest way: each axis turns at most half a circle.
            auto wrap = [](float d) {
                // fmod keeps the sign, and the two corrections bring the rest into -180..180. From
                // 350 to 10 the difference is -340, which becomes 20, a short turn forward. A
                // difference of 700 becomes 340 and then -20.
                d = std::fmod(d, 360.0f);
                if (d > 180) d -= 360;
                if (d < -180) d += 360;
                return d;
            };
            change = {wrap(change.x), wrap(change.y), wrap(change.z)};
        }
    }
};

// `world` is fixed at creation and picks both reading and writing, so the angles stay in one
// space.
Tween MakeRotate(Transform& t, Vector3 end, float duration, RotateMode mode, bool world) {
    Transform* p = &t;
    auto get = [p, world] { return world ? p->EulerAngles() : p->LocalEulerAngles(); };
    auto set = [p, world](Vector3 v) { world ? p->SetEulerAngles(v) : p->SetLocalEulerAngles(v); };
    return StartTween<RotateCore>(duration, p, t.Token(), get, set, end, mode);
}

// A jump: x and z follow the eased time, y climbs to the end with an ease-out curve and adds
// the hops, each half hop an ease-out rise or its mirror.
class JumpCore : public TweenCore {
public:
    // At least one jump is needed: Render clamps the segment to 0..jumps * 2 - 1, a range that
    // would be empty with none.
    JumpCore(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 endValue, float jumpPower,
             int numJumps)
        : getter(std::move(g)), setter(std::move(s)), endInput(endValue), power(jumpPower),
          jumps(std::max(1, numJumps)) {}

    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    Vector3 endInput;
    float power;
    int jumps;
    Vector3 start, end;

protected:
    // Reads the start when the delay is over, so a jump leaves from where the transform is then.
    // `relative` has to be set before that.
    void Startup() override {
        start = getter();
        end = relative ? start + endInput : endInput;
        speedBased = false;
    }
    void Render(double fraction, int loopIndex, bool) override {
        Vector3 change = end - start;
        int increments = Increments(loopIndex);
        // Each increment moves the whole jump on by one full change, so the next flight leaves
        // from where the last one landed.
        Vector3 base = start + change * static_cast<float>(increments);
        float s = Eased(fraction);
        // Writes `end` itself, since start + (end - start) may differ from it by a rounding error.
        if (s == 1) return setter(increments == 0 ? end : base + change);
        if (s == 0) return setter(base);
        // Each jump has a rising and a falling half. With 2 jumps and s = 0.3, halves is 1.2:
        // segment 1 is a falling one, f = 0.2 is mirrored to 0.8 and the hop is 0.96 of the power,
        // just past the first top.
        double halves = static_cast<double>(s) * jumps * 2;
        // An ease that overshoots gives s outside 0..1. The clamps then hold the hop at 0 while x
        // and z carry on past the end: one jump at s = 1.1 gives segment 1, f = 1, mirrored to 0.
        int segment = std::clamp(static_cast<int>(std::floor(halves)), 0, jumps * 2 - 1);
        float f = std::clamp(static_cast<float>(halves - segment), 0.0f, 1.0f);
        if (segment % 2 == 1) f = 1 - f;
        float hop = power * EaseValue(Ease::OutQuad, f);
        Vector3 v = base + change * s;
        // Replaces the y from the line above: at s = 0.5 the climb has covered 0.75 of the height
        // difference.
        v.y = base.y + change.y * EaseValue(Ease::OutQuad, s) + hop;
        setter(v);
    }
};

Tween MakeJump(Transform& t, Vector3 end, float power, int jumps, float duration, bool world) {
    Transform* p = &t;
    auto get = [p, world] { return world ? p->Position() : p->LocalPosition(); };
    auto set = [p, world](Vector3 v) { world ? p->SetPosition(v) : p->SetLocalPosition(v); };
    return StartTween<JumpCore>(duration, p, t.Token(), get, set, end, power, jumps);
}

}  // namespace

Tween DOMove(Transform& t, Vector3 endValue, float duration) {
    return Make(t, endValue, duration, WORLD_POS, SET_WORLD_POS);
}
// Axis numbers as MakeAxis reads them: 0 is x, 1 is y, anything else z.
Tween DOMoveX(Transform& t, float v, float d) { return MakeAxis(t, 0, v, d, WORLD_POS, SET_WORLD_POS); }
Tween DOMoveY(Transform& t, float v, float d) { return MakeAxis(t, 1, v, d, WORLD_POS, SET_WORLD_POS); }
Tween DOMoveZ(Transform& t, float v, float d) { return MakeAxis(t, 2, v, d, WORLD_POS, SET_WORLD_POS); }

Tween DOLocalMove(Transform& t, Vector3 endValue, float duration) {
    return Make(t, endValue, duration, LOCAL_POS, SET_LOCAL_POS);
}
Tween DOLocalMoveX(Transform& t, float v, float d) { return MakeAxis(t, 0, v, d, LOCAL_POS, SET_LOCAL_POS); }
Tween DOLocalMoveY(Transform& t, float v, float d) { return MakeAxis(t, 1, v, d, LOCAL_POS, SET_LOCAL_POS); }
Tween DOLocalMoveZ(Transform& t, float v, float d) { return MakeAxis(t, 2, v, d, LOCAL_POS, SET_LOCAL_POS); }

Tween DORotate(Transform& t, Vector3 endValue, float duration, RotateMode mode) {
    return MakeRotate(t, endValue, duration, mode, true);
}
Tween DOLocalRotate(Transform& t, Vector3 endValue, float duration, RotateMode mode) {
    return MakeRotate(t, endValue, duration, mode, false);
}

// Writes all three axes, so a scale of {1, 2, 1} sent to 3 ends as {3, 3, 3}.
Tween DOScale(Transform& t, float endValue, float duration) {
    return Make(t, Vector3{endValue, endValue, endValue}, duration, SCALE, SET_SCALE);
}
Tween DOScale(Transform& t, Vector3 endValue, float duration) { return Make(t, endValue, duration, SCALE, SET_SCALE); }
Tween DOScaleX(Transform& t, float v, float d) { return MakeAxis(t, 0, v, d, SCALE, SET_SCALE); }
Tween DOScaleY(Transform& t, float v, float d) { return MakeAxis(t, 1, v, d, SCALE, SET_SCALE); }
Tween DOScaleZ(Transform& t, float v, float d) { return MakeAxis(t, 2, v, d, SCALE, SET_SCALE); }

Tween DOJump(Transform& t, Vector3 endValue, float jumpPower, int numJumps, float duration) {
    return MakeJump(t, endValue, jumpPower, numJumps, duration, true);
}
Tween DOLocalJump(Transform& t, Vector3 endValue, float jumpPower, int numJumps, float duration) {
    return MakeJump(t, endValue, jumpPower, numJumps, duration, false);
}

}  // namespace engine
