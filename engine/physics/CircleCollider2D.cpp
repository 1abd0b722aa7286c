/*
 * Turns a local radius and offset into a world-space circle with its bounding box, rebuilt through
 * the base class when the radius, the offset or a transform in the parent chain has changed.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Fields.h"
#include "engine/Registry.h"

namespace engine {

ZERBIN_REGISTER_COMPONENT(CircleCollider2D)

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    InvalidateShape();
}

void CircleCollider2D::BuildShape(const Affine3& world, Shape2D& out) const {
    Vector2 o = Offset();
    Vector3 c = world.Apply({o.x, o.y, 0});
    float sx = std::hypot(world.m.m[0][0], world.m.m[1][0]);
    float sy = std::hypot(world.m.m[0][1], world.m.m[1][1]);
    out.kind = Shape2D::Kind::Circle;
    out.center = {c.x, c.y};
    out.z = c.z;
    // A negative radius counts by its size, which keeps min below max: radius -0.5 under scales 2
    // and 3 gives 1.5.
    out.radius = std::fabs(_radius) * std::max(sx, sy);
    out.min = out.center - Vector2{out.radius, out.radius};
    out.max = out.center + Vector2{out.radius, out.radius};
}

void CircleCollider2D::Fields(FieldVisitor& f) {
    Collider2D::Fields(f);
    f("radius", _radius);
}

}  // namespace engine
