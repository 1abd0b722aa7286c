#pragma once
// Raises `onShake` in every frame in which the device's acceleration differs from its low-pass
// filtered value by at least `shakeDetectionThreshold` g. The filter moves toward the
// acceleration by the factor 1/60 / `lowPassKernelWidthInSeconds` (clamped to 0..1) once per
// frame, whatever the frame's length. While `Interactable` is false the filter stands still and
// nothing is raised. At start the threshold is replaced by its square, which the test compares
// with the squared difference.
//
// Content fields: Interactable, onShake, lowPassKernelWidthInSeconds, shakeDetectionThreshold.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"

class ShakeDetector : public engine::Component {
    ZERBIN_COMPONENT(ShakeDetector)
public:
    bool Interactable = true;
    engine::SerializedEvent<> onShake;
    float lowPassKernelWidthInSeconds = 1.0f;
    float shakeDetectionThreshold = 2.0f;

    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    const float _accelerometerUpdateInterval = 1.0f / 60.0f;
    float _lowPassFilterFactor = 0;
    engine::Vector3 _lowPassValue;
};
