/*
 * Decides whether two world-space shapes, boxes or circles, overlap and whether a point lies
 * inside one. Both entry points first reject on the bounding boxes, so min and max must already
 * enclose the shape, and then pick an exact test by kind. Two boxes are tested on their edge
 * normals, two circles by centre distance, and a mixed pair by ShapeContains followed by the
 * distance to the box's edges. The comparisons let shapes that merely touch count as overlapping.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

constexpr float AREA_EPSILON = 1e-12f;

bool Degenerate(const Shape2D& box) {
    // The cross product of the two sides leaving corner 0 is the signed area, so a 2 by 3 box
    // gives 6, or -6 when mirrored; hence the fabs.
    return std::fabs(Cross(box.corners[1] - box.corners[0], box.corners[3] - box.corners[0])) < AREA_EPSILON;
}

void Project(const Shape2D& s, Vector2 axis, float& lo, float& hi) {
    if (s.kind == Shape2D::Kind::Circle) {
        float c = Vector2::Dot(s.center, axis);
        float r = s.radius * axis.Magnitude();
        lo = c - r;
        hi = c + r;
        return;
    }
    lo = hi = Vector2::Dot(s.corners[0], axis);
    for (int i = 1; i < 4; ++i) {
        float d = Vector2::Dot(s.corners[i], axis);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}

// Separating-axis test on the edge normals of the boxes among a and b.
bool SeparatedOnBoxAxes(const Shape2D& a, const Shape2D& b) {
    for (const Shape2D* s : {&a, &b}) {
        if (s->kind != Shape2D::Kind::Box) continue;
        // Opposite edges of a box are parallel, so its first two edges already supply both
        // normals.
        for (int e = 0; e < 2; ++e) {
            Vector2 edge = s->corners[e + 1] - s->corners[e];
            // The normal is not scaled to length 1. Both shapes are projected on the same axis, so
            // the common scale does not change which interval lies first.
            Vector2 axis{-edge.y, edge.x};
            if (axis.SqrMagnitude() < AREA_EPSILON) continue;
            float alo, ahi, blo, bhi;
            Project(a, axis, alo, ahi);
            Project(b, axis, blo, bhi);
            if (ahi < blo || bhi < alo) return true;
        }
    }
    return false;
}

Vector2 ClosestOnSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = ab.SqrMagnitude();
    // The clamp keeps the result between the end points: a (0,0), b (4,0), p (6,3) gives 24/16 =
    // 1.5, clamped to 1, so b. A segment of zero length takes t = 0, which avoids dividing by
    // zero.
    float t = len2 > 0 ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

bool CircleBox(const Shape2D& circle, const Shape2D& box) {
    // Needed before the edge tests: a small circle deep inside a large box is farther than its
    // radius from each edge.
    if (ShapeContains(box, circle.center)) return true;
    float r2 = circle.radius * circle.radius;
    for (int i = 0; i < 4; ++i) {
        Vector2 q = ClosestOnSegment(circle.center, box.corners[i], box.corners[(i + 1) % 4]);
        if ((q - circle.center).SqrMagnitude() <= r2) return true;
    }
    return false;
}

}  // namespace

bool ShapesOverlap(const Shape2D& a, const Shape2D& b) {
    if (a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y) return false;
    using K = Shape2D::Kind;
    if (a.kind == K::Circle && b.kind == K::Circle) {
        float r = a.radius + b.radius;
        return (a.center - b.center).SqrMagnitude() <= r * r;
    }
    if (a.kind == K::Circle) return CircleBox(a, b);
    if (b.kind == K::Circle) return CircleBox(b, a);
    return !SeparatedOnBoxAxes(a, b);
}

bool ShapeContains(const Shape2D& s, Vector2 p) {
    if (p.x < s.min.x || p.x > s.max.x || p.y < s.min.y || p.y > s.max.y) return false;
    if (s.kind == Shape2D::Kind::Circle) return s.radius > 0 && (p - s.center).SqrMagnitude() <= s.radius * s.radius;
    // On a box collapsed to a line, a point of that line gives only zero cross products and would
    // pass the side test below.
    if (Degenerate(s)) return false;
    // Inside when p is on the same side of every edge (either winding, for mirrored boxes).
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        // A point exactly on an edge line gives 0 and sets neither flag, so the border counts as
        // inside.
        float c = Cross(s.corners[(i + 1) % 4] - s.corners[i], p - s.corners[i]);
        anyPositive = anyPositive || c > 0;
        anyNegative = anyNegative || c < 0;
    }
    return !(anyPositive && anyNegative);
}

}  // namespace engine
