#pragma once
// Two-finger pinch that scales its object. The press and release of the pointer on the object's
// 2D collider mark it pressed (whatever `Interactable` says). Every frame, while `Interactable`,
// pressed and exactly two touches are down (t0 and t1, the first two of the list):
// - when either began this frame, their distance in screen pixels and the local scale are
//   recorded as the pinch's start;
// - else, when either moved, the local scale becomes the start scale times the ratio of the
//   current distance to the start distance, x and y each clamped to [`scaleMin`, `scaleMax`],
//   z = 1.
// A pinch scales only from a start recorded during the current press with the fingers apart:
// until then (both fingers were down before the press, or they began on the same point) it
// leaves the scale alone. A third finger stops the scaling until only two remain.
// When it wakes it gives its object a trigger box collider if it has none.
//
// Content fields: Interactable, scaleMin, scaleMax.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "toolkit/PinchRules.h"

class Pincher : public engine::Component {
    ZERBIN_COMPONENT(Pincher)
public:
    bool Interactable = true;
    float scaleMin = 0.4f;
    float scaleMax = 1.5f;

    void Awake() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    bool _pressed = false;
    PinchState _pinch;
};
