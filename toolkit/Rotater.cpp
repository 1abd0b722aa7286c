/*
 * Accumulates the pointer's sweep around an object into an angle and writes it as the local z
 * rotation. The press sets the reference vector and angle, and each hold frame adds the sweep
 * since the previous frame and moves the reference on.
 */
#include "toolkit/Rotater.h"

#include "engine/Registry.h"
#include "engine/Transform.h"
#include "foundation/helpers/Helpers.h"
#include "toolkit/GestureMath.h"
#include "toolkit/ToolkitSetup.h"

void Rotater::Awake() { ToolkitSetup::EnsureTriggerBox(GameObject()); }

void Rotater::Start() { _angle = LocalAngle(); }

float Rotater::LocalAngle() const { return engine::Mathf::NormalizeAngle(Transform().LocalEulerAngles().z); }

engine::Vector2 Rotater::PointerFromObject() const {
    engine::Vector3 d = Helpers::GetMousePos() - Transform().Position();
    return {d.x, d.y};
}

void Rotater::OnMouseDown() {
    if (!Interactable) return;
    _previousVector = PointerFromObject();
    _angle = LocalAngle();
    OnPress.Invoke();
}

void Rotater::OnMouseDrag() {
    if (!Interactable) return;
    engine::Vector2 current = PointerFromObject();
    _angle += GestureMath::SignedAngle(_previousVector, current);
    if (ClampAngle) {
        // With limits -30 and 30, a rotation read as 350 becomes -10 and stays in range;
        // unwrapped, it would be clamped to 30.
        if (AngleMin < 0) _angle = GestureMath::WrapSigned(_angle);
        if (_angle < AngleMin) _angle = AngleMin;
        else if (_angle > AngleMax) _angle = AngleMax;
    }
    Transform().SetLocalEulerAngles({0, 0, Forward ? _angle : -_angle});
    // Measuring from frame to frame lets a drag add up beyond the 180 degrees one signed angle can
    // express.
    _previousVector = current;
}

void Rotater::OnMouseUp() {
    if (Interactable) OnRelease.Invoke();
}

void Rotater::Fields(engine::FieldVisitor& f) {
    f("Interactable", Interactable);
    f("ClampAngle", ClampAngle);
    f("AngleMin", AngleMin);
    f("AngleMax", AngleMax);
    f("Forward", Forward);
    f("OnPress", OnPress);
    f("OnRelease", OnRelease);
}

ZERBIN_REGISTER_COMPONENT(Rotater)
