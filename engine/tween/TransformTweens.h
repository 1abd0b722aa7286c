#pragma once
// Tweens of a transform: move, rotate, scale, jump, shake, punch and path. Each has the
// transform as its target (KillTweensOf(transform), IsTweening(transform)) and stops silently
// when the transform's object is destroyed. Durations are in seconds, or speeds in units
// (degrees) per second after SetSpeedBased().
#include <vector>

#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class RotateMode {
    Fast,           // the shortest way to the end angles (at most 180 degrees per axis)
    FastBeyond360,  // the whole difference, so 720 turns twice
    LocalAxisAdd,   // the end value is added to the current angles
};

// Moves: world position (DOMove) or local position (DOLocalMove), whole or one axis.
Tween DOMove(Transform& t, Vector3 endValue, float duration);
Tween DOMoveX(Transform& t, float endValue, float duration);
Tween DOMoveY(Transform& t, float endValue, float duration);
Tween DOMoveZ(Transform& t, float endValue, float duration);
Tween DOLocalMove(Transform& t, Vector3 endValue, float duration);
Tween DOLocalMoveX(Transform& t, float endValue, float duration);
Tween DOLocalMoveY(Transform& t, float endValue, float duration);
Tween DOLocalMoveZ(Transform& t, float endValue, float duration);

// Rotations to Euler angles in degrees (world or local). With SetRelative() the end value is
// added to the start angles (the whole turn, whatever the mode).
Tween DORotate(Transform& t, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& t, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);

// Local scale: uniform (all three axes), per axis, or one axis.
Tween DOScale(Transform& t, float endValue, float duration);
Tween DOScale(Transform& t, Vector3 endValue, float duration);
Tween DOScaleX(Transform& t, float endValue, float duration);
Tween DOScaleY(Transform& t, float endValue, float duration);
Tween DOScaleZ(Transform& t, float endValue, float duration);

// Jumps to `endValue` (world or local position) in `numJumps` hops (at least 1) of height
// `jumpPower` (negative: hops downward). x and z move with the tween's eased time, y adds the
// hops to its own eased climb; the tween ends exactly on the end point. With SetRelative() the
// end point is an offset from the start. Not speed-based.
Tween DOJump(Transform& t, Vector3 endValue, float jumpPower, int numJumps, float duration);
Tween DOLocalJump(Transform& t, Vector3 endValue, float jumpPower, int numJumps, float duration);

// Shakes around the current value and back to it, in local coordinates. `strength` as a number
// shakes position and scale in the x-y plane and rotation about z; as a vector, each axis up to
// its own strength. `vibrato`: shakes per second; `randomness` (0..180): how far each shake's
// direction may stray from the opposite of the last one; `snapping`: whole numbers only;
// `fadeOut`: the shakes die down and lengthen towards the end. Directions come from
// engine::Random, so a seeded run shakes the same way every time.
Tween DOShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakeScale(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
Tween DOShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);

// Punches the local position or scale by `punch` and springs back to it: `vibrato` swings per
// second, `elasticity` (0..1) how far each swing goes back beyond the start.
Tween DOPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                      bool snapping = false);
Tween DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Moves the world position from where it is through `path` (the last point is the end) at an
// even speed along the path. `resolution`: samples per segment that measure a curve's length.
// With SetRelative() the points are offsets from the start; with SetSpeedBased() the duration
// is a speed along the path.
Tween DOPath(Transform& t, std::vector<Vector3> path, float duration, PathType type = PathType::Linear,
             int resolution = 10);
Tween DOLocalPath(Transform& t, std::vector<Vector3> path, float duration, PathType type = PathType::Linear,
                  int resolution = 10);

}  // namespace engine
