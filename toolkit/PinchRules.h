#pragma once
// The pinch step shared by Pincher and PinchableItem.
#include "engine/Math.h"
#include "engine/Transform.h"

struct PinchState {
    bool started = false;
    float startingFingerDistance = 0;
    engine::Vector3 startingScale;
};

class PinchRules {
public:
    // Runs one frame of the pinch on `transform` when exactly two touches are down.
    static void Step(PinchState& state, engine::Transform& transform, float scaleMin, float scaleMax, float z);
};
