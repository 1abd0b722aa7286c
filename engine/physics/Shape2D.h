#pragma once
// World-space shapes of 2D colliders and their overlap tests (engine-internal).
#include "engine/Math.h"

namespace engine {

// Position, rotation and scale of a transform chain as one affine map: world = m * local + t.
struct Affine3 {
    Matrix3 m;
    Vector3 t;
    Vector3 Apply(Vector3 p) const { return m * p + t; }
};

struct Shape2D {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vector2 corners[4];  // box: (-,-), (+,-), (+,+), (-,+) of the local rectangle, in world space
    Vector2 center;      // box or circle centre
    float radius = 0;    // circle
    Vector2 min, max;    // world bounding box
    float z = 0;         // world z of the centre
};

bool ShapesOverlap(const Shape2D& a, const Shape2D& b);
bool ShapeContains(const Shape2D& s, Vector2 p);

}  // namespace engine
