/*
 * Compares each frame's acceleration with a slowly following average and raises an event when the
 * gap is large enough. Start has to run first, since it prepares the squared threshold, the filter
 * factor and the first filtered value that Update works with.
 */
#include "toolkit/ShakeDetector.h"

#include "engine/Registry.h"
#include "engine/input/Input.h"
#include "toolkit/GestureMath.h"

void ShakeDetector::Start() {
    shakeDetectionThreshold *= shakeDetectionThreshold;
    // A kernel width of 0 follows the acceleration at once (the factor is clamped to 1).
    _lowPassFilterFactor = lowPassKernelWidthInSeconds != 0
                               ? _accelerometerUpdateInterval / lowPassKernelWidthInSeconds
                               : 1.0f;
    _lowPassValue = engine::Input::Acceleration();
}

void ShakeDetector::Update() {
    if (!Interactable) return;
    engine::Vector3 acceleration = engine::Input::Acceleration();
    // The filter moves before the difference is taken: at the default width of 1 s, 59/60 of a
    // sudden jump remains in the delta.
    _lowPassValue += (acceleration - _lowPassValue) * GestureMath::Clamp(_lowPassFilterFactor, 0, 1);
    engine::Vector3 delta = acceleration - _lowPassValue;
    if (delta.SqrMagnitude() >= shakeDetectionThreshold) onShake.Invoke();
}

void ShakeDetector::Fields(engine::FieldVisitor& f) {
    f("Interactable", Interactable);
    f("onShake", onShake);
    f("lowPassKernelWidthInSeconds", lowPassKernelWidthInSeconds);
    f("shakeDetectionThreshold", shakeDetectionThreshold);
}

ZERBIN_REGISTER_COMPONENT(ShakeDetector)
