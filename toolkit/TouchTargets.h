#pragma once
// Finger helpers of the touch-driven components.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/input/Input.h"

class TouchTargets {
public:
    // The touch's screen position converted by the main camera, (x, y) only.
    static engine::Vector2 WorldPoint(const engine::Touch& touch);
    // Whether the collider that the 2D point query reports at `point` belongs to `object`.
    static bool HitsObject(engine::Vector2 point, const engine::GameObject& object);
};
