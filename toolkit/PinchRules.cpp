/*
 * Scales a transform by how far two fingers have spread since a recorded start. The caller keeps
 * the PinchState between frames and clears its started flag to demand a new start.
 */
#include "toolkit/PinchRules.h"

#include "engine/input/Input.h"
#include "toolkit/GestureMath.h"

void PinchRules::Step(PinchState& state, engine::Transform& transform, float scaleMin, float scaleMax, float z) {
    if (engine::Input::TouchCount() != 2) return;
    engine::Touch t0 = engine::Input::GetTouch(0);
    engine::Touch t1 = engine::Input::GetTouch(1);
    float distance = engine::Vector2::Distance(t0.position, t1.position);
    // Either finger landing records a new start, so replacing one finger does not make the scale
    // jump.
    if (t0.phase == engine::TouchPhase::Began || t1.phase == engine::TouchPhase::Began) {
        state.startingFingerDistance = distance;
        state.startingScale = transform.LocalScale();
        state.started = true;
    } else if (t0.phase == engine::TouchPhase::Moved || t1.phase == engine::TouchPhase::Moved) {
        // Without a start of its own, or from fingers on one point, there is no ratio to apply.
        if (!state.started || !(state.startingFingerDistance > 0)) return;
        // A start of 200 pixels and a distance of 300 give 1.5, so a start scale of 0.8 becomes
        // 1.2 before clamping.
        float ratio = distance / state.startingFingerDistance;
        transform.SetLocalScale({GestureMath::Clamp(ratio * state.startingScale.x, scaleMin, scaleMax),
                                 GestureMath::Clamp(ratio * state.startingScale.y, scaleMin, scaleMax), z});
    }
}
