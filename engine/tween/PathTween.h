#pragma once
// Path tweens: a point value moved along a polyline or a Catmull-Rom curve at an even speed.
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class PathType {
    Linear,      // straight lines between the points
    CatmullRom,  // a smooth curve through the points
};

// Moves a value from where `getter` says it is through `path` (the last point is the end).
// `resolution`: samples per segment that measure a curve's length (values below 1 count as 1).
// With SetRelative() the points are offsets from the start; with SetSpeedBased() the duration
// is a speed along the path. Eases that overshoot stop at the path's ends.
Tween DOPath(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> path,
             float duration, PathType type = PathType::Linear, int resolution = 10);

}  // namespace engine
