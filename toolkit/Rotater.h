#pragma once
// Turns its object about its own position by the angle that the pointer, pressed on its 2D
// collider, sweeps around it.
//
// - start and each accepted press: `Angle` is read from the local z rotation, in [0, 360);
// - press, while `Interactable`: the object-to-pointer vector is remembered, `Angle` re-read,
//   then `OnPress` raised (no over-interface test);
// - hold, every frame while `Interactable`: `Angle` gains the signed angle from the last vector
//   to the current one. With `ClampAngle` it is first wrapped into [-180, 180] when `AngleMin`
//   is negative, then clamped to [`AngleMin`, `AngleMax`]; without it, it accumulates past 360
//   and below 0. The local rotation becomes `Angle` about +z (`Forward`) or -z;
// - release, while `Interactable`: `OnRelease`.
// When it wakes it gives its object a trigger box collider if it has none.
//
// Content fields: Interactable, ClampAngle, AngleMin, AngleMax, Forward, OnPress, OnRelease.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"

class Rotater : public engine::Component {
    ZERBIN_COMPONENT(Rotater)
public:
    bool Interactable = true;
    bool ClampAngle = false;
    float AngleMin = 0;
    float AngleMax = 0;
    bool Forward = true;
    engine::SerializedEvent<> OnPress;
    engine::SerializedEvent<> OnRelease;

    float Angle() const { return _angle; }
    void SetAngle(float angle) { _angle = angle; }

    void Awake() override;
    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Vector2 PointerFromObject() const;
    float LocalAngle() const;

    float _angle = 0;
    engine::Vector2 _previousVector;
};
