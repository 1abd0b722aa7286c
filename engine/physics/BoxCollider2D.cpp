/*
 * Builds the box's world-space shape from its offset and size: four transformed corners, a centre,
 * and the axis-aligned bounds around them.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Fields.h"
#include "engine/Registry.h"

namespace engine {

ZERBIN_REGISTER_COMPONENT(BoxCollider2D)

void BoxCollider2D::SetSize(Vector2 size) {
    _size = size;
    InvalidateShape();
}

void BoxCollider2D::BuildShape(const Affine3& world, Shape2D& out) const {
    Vector2 o = Offset();
    // The absolute value makes a negative size describe the same box: (-4, 2) gives half extents
    // (2, 1).
    Vector2 h{std::fabs(_size.x) * 0.5f, std::fabs(_size.y) * 0.5f};
    const Vector3 local[4] = {{o.x - h.x, o.y - h.y, 0}, {o.x + h.x, o.y - h.y, 0}, {o.x + h.x, o.y + h.y, 0},
                              {o.x - h.x, o.y + h.y, 0}};
    out.kind = Shape2D::Kind::Box;
    for (int i = 0; i < 4; ++i) {
        Vector3 p = world.Apply(local[i]);
        out.corners[i] = {p.x, p.y};
    }
    Vector3 c = world.Apply({o.x, o.y, 0});
    out.center = {c.x, c.y};
    out.z = c.z;
    // Starts from a real corner, because starting from zero would stretch the bounds of a distant
    // box to the origin.
    out.min = out.max = out.corners[0];
    for (int i = 1; i < 4; ++i) {
        out.min = {std::min(out.min.x, out.corners[i].x), std::min(out.min.y, out.corners[i].y)};
        out.max = {std::max(out.max.x, out.corners[i].x), std::max(out.max.y, out.corners[i].y)};
    }
}

void BoxCollider2D::Fields(FieldVisitor& f) {
    Collider2D::Fields(f);
    f("size", _size);
}

}  // namespace engine
