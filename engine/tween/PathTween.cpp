/*
 * Moves a point along a polyline or smooth curve so that equal steps of the eased fraction cover
 * about equal distances. MakePath packs the arguments into a PathCore and registers it. Startup
 * reads the starting point and measures the path into a table that pairs distance with curve
 * parameter. Render looks up the wanted distance in that table, evaluates the curve there and
 * hands the point to the setter.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

class PathCore : public TweenCore {
public:
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    std::vector<Vector3> input;
    PathType type = PathType::Linear;
    int resolution = 10;

protected:
    void Startup() override {
        // Read here and not in MakePath, so the path begins where the value is when the tween
        // starts up.
        Vector3 start = getter();
        _points.assign(1, start);
        // Relative points are offsets from the start, not from each other: from x = 1, offsets 1
        // and 2 lead to x = 2 and x = 3.
        for (Vector3 p : input) {
            if (relative) p += start;
            // Coincident points add nothing but a flat spot in the curve.
            if ((p - _points.back()).SqrMagnitude() > 1e-12f) _points.push_back(p);
        }
        BuildTable();
        // Until here a speed-based duration holds a speed. The table must be built first, since
        // the total length is needed: 6 units at speed 2 become 3 seconds.
        if (speedBased) {
            float speed = duration;
            duration = speed > 0 ? static_cast<float>(_lengths.back()) / speed : 0;
        }
    }

    void Render(double fraction, int, bool) override {
        float e = std::clamp(Eased(fraction), 0.0f, 1.0f);
        // The ends are passed on as stored points, so the last value carries no rounding from the
        // table.
        if (e >= 1) return setter(_points.back());
        if (e <= 0) return setter(_points.front());
        double want = e * _lengths.back();
        // Finds the first sample beyond the wanted distance and interpolates from the one before
        // it. With straight segments and lengths 0, 3, 7, e = 0.5 wants 3.5: i is 2, f is 0.5 / 4
        // = 0.125 and the parameter is 1.125, an eighth into the second segment.
        size_t i = std::upper_bound(_lengths.begin(), _lengths.end(), want) - _lengths.begin();
        i = std::clamp<size_t>(i, 1, _lengths.size() - 1);
        double span = _lengths[i] - _lengths[i - 1];
        double f = span > 0 ? (want - _lengths[i - 1]) / span : 0;
        double param = _params[i - 1] + (_params[i] - _params[i - 1]) * f;
        setter(At(param));
    }

private:
    // The point at curve parameter `u` (segment index plus the fraction within it).
    Vector3 At(double u) const {
        size_t segments = _points.size() - 1;
        if (segments == 0) return _points[0];
        // The parameter at the path's end equals the segment count; the cap turns it into fraction
        // 1 of the last segment.
        size_t s = std::min(static_cast<size_t>(u), segments - 1);
        float f = static_cast<float>(u - static_cast<double>(s));
        const Vector3& p1 = _points[s];
        const Vector3& p2 = _points[s + 1];
        if (type == PathType::Linear) return p1 + (p2 - p1) * f;
        // Catmull-Rom with mirrored end points.
        Vector3 p0 = s > 0 ? _points[s - 1] : p1 * 2 - p2;
        Vector3 p3 = s + 2 < _points.size() ? _points[s + 2] : p2 * 2 - p1;
        float f2 = f * f, f3 = f2 * f;
        // At f = 0 this reduces to p1 and at f = 1 to p2, so the curve passes through the given
        // points.
        return (p1 * 2 + (p2 - p0) * f + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * f2 + (p1 * 3 - p0 - p2 * 3 + p3) * f3) *
               0.5f;
    }

    // Adds to both tables in step, so an index means the same sample in each; Render relies on
    // that. Curves are measured by straight chords, so a higher resolution gives a more even
    // speed. Three points at resolution 10 make 2 * 10 + 1 = 21 entries.
    void BuildTable() {
        _lengths.assign(1, 0.0);
        _params.assign(1, 0.0);
        size_t segments = _points.size() - 1;
        int steps = type == PathType::Linear ? 1 : std::max(1, resolution);
        Vector3 last = _points[0];
        for (size_t s = 0; s < segments; ++s) {
            for (int k = 1; k <= steps; ++k) {
                double u = static_cast<double>(s) + static_cast<double>(k) / steps;
                Vector3 p = k == steps ? _points[s + 1] : At(u);
                _lengths.push_back(_lengths.back() + (p - last).Magnitude());
                _params.push_back(u);
                last = p;
            }
        }
    }

    std::vector<Vector3> _points;
    std::vector<double> _lengths;  // path length at each sample
    std::vector<double> _params;   // curve parameter at each sample
};

Tween MakePath(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> path,
               float duration, PathType type, int resolution, const void* target, std::shared_ptr<LifeToken> life) {
    auto core = std::make_shared<PathCore>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->input = std::move(path);
    core->type = type;
    core->resolution = resolution;
    // A negative, infinite or NaN duration becomes 0.
    core->duration = std::isfinite(duration) && duration > 0 ? duration : 0;
    core->target = target;
    core->life = std::move(life);
    RegisterTween(core);
    return Tween(core);
}

}  // namespace

Tween DOPath(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> path,
             float duration, PathType type, int resolution) {
    // No life token is passed here, so whatever the two functions refer to must outlast the tween.
    return MakePath(std::move(getter), std::move(setter), std::move(path), duration, type, resolution, nullptr,
                    nullptr);
}

Tween DOPath(Transform& t, std::vector<Vector3> path, float duration, PathType type, int resolution) {
    Transform* p = &t;
    // The lambdas hold the transform by raw pointer and do not keep it alive; its token is handed
    // over as the tween's `life`.
    return MakePath([p] { return p->Position(); }, [p](Vector3 v) { p->SetPosition(v); }, std::move(path), duration,
                    type, resolution, p, t.Token());
}

Tween DOLocalPath(Transform& t, std::vector<Vector3> path, float duration, PathType type, int resolution) {
    Transform* p = &t;
    return MakePath([p] { return p->LocalPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); }, std::move(path),
                    duration, type, resolution, p, t.Token());
}

}  // namespace engine
