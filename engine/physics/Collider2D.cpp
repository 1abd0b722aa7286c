/*
 * Keeps each collider registered in the shared PhysicsWorld and caches its world shape and
 * attached body. There is no change notice from transforms: every shape request goes through
 * Refresh, which compares the parent chain with a stored copy and rebuilds only on a difference.
 * The body is cached separately and searched for again when the world's body generation moves on.
 * Enabling adds the collider to the list that steps and queries walk; disabling removes it.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// The local map of one transform level: translation, then rotation, then scale.
Affine3 LocalMap(Vector3 position, Vector3 euler, Vector3 scale) {
    Matrix3 r;
    if (euler.x == 0 && euler.y == 0) {
        if (euler.z != 0) {
            float z = euler.z * DEG2RAD, c = std::cos(z), s = std::sin(z);
            r.m[0][0] = c;
            r.m[0][1] = -s;
            r.m[1][0] = s;
            r.m[1][1] = c;
        }
    } else {
        r = Matrix3::FromEuler(euler);
    }
    const float sc[3] = {scale.x, scale.y, scale.z};
    // Multiplying column j by scale j applies the scale before the rotation.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] *= sc[j];
    return Affine3{r, position};
}

}  // namespace

Collider2D::Collider2D() {
    auto& w = PhysicsWorld::Get();
    _serial = w.nextSerial++;
    w.live[_serial] = this;
}

Collider2D::~Collider2D() {
    auto& w = PhysicsWorld::Get();
    // No exits are sent from here: the derived part is already destroyed, so a shape rebuild would
    // reach the pure virtual BuildShape.
    EndContactsOf(*this, false);
    w.enabled.erase(std::remove(w.enabled.begin(), w.enabled.end(), this), w.enabled.end());
    // Installing the physics restarts serials at 1, so a collider from before may find its serial
    // held by another; only its own entry may go.
    if (auto it = w.live.find(_serial); it != w.live.end() && it->second == this) w.live.erase(it);
}

void Collider2D::SetOffset(Vector2 offset) {
    _offset = offset;
    InvalidateShape();
}

bool Collider2D::ChainUnchanged() const {
    size_t i = 0;
    for (const engine::Transform* t = &Transform(); t; t = t->Parent(), ++i) {
        if (i >= _chain.size()) return false;
        const ChainLink& l = _chain[i];
        // Comparing the transform pointer as well catches a new parent that happens to have the
        // same values.
        if (l.transform != t || l.position != t->LocalPosition() || l.euler != t->RawLocalEulerAngles() ||
            l.scale != t->LocalScale())
            return false;
    }
    // A shorter chain matches link by link, so the length must agree too.
    return i == _chain.size();
}

void Collider2D::Refresh() const {
    if (!HasObject()) return;
    if (!_shapeValid || !ChainUnchanged()) {
        _chain.clear();
        Affine3 world;
        for (const engine::Transform* t = &Transform(); t; t = t->Parent()) {
            _chain.push_back({t, t->LocalPosition(), t->RawLocalEulerAngles(), t->LocalScale()});
            Affine3 level = LocalMap(t->LocalPosition(), t->RawLocalEulerAngles(), t->LocalScale());
            // Walking from child to root, each level is applied after those below it. A child at x
            // 1 under a parent at x 10 with scale 2 gives 2 * 1 + 10 = 12.
            world = Affine3{level.m * world.m, level.m * world.t + level.t};
        }
        BuildShape(world, _shape);
        _shapeValid = true;
        _bodyGeneration = -1;  // the parents may have changed
    }
    auto& w = PhysicsWorld::Get();
    if (_bodyGeneration != w.bodyGeneration || (_body && !_body->Alive())) {
        _body = GameObject().GetComponentInParent<Rigidbody2D>();
        _bodyGeneration = w.bodyGeneration;
    }
}

const Shape2D& Collider2D::WorldShape() const {
    Refresh();
    return _shape;
}

Rigidbody2D* Collider2D::CachedBody() const { return _body && _body->Alive() ? _body : nullptr; }

engine::Bounds Collider2D::Bounds() const {
    const Shape2D& s = WorldShape();
    Vector2 c = (s.min + s.max) * 0.5f;
    Vector2 e = (s.max - s.min) * 0.5f;
    return engine::Bounds{{c.x, c.y, s.z}, {e.x, e.y, 0}};
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    if (!HasObject()) return nullptr;
    Refresh();
    return _body && _body->Alive() ? _body : nullptr;
}

bool Collider2D::InSimulation() const {
    if (!IsActiveAndEnabled()) return false;
    Rigidbody2D* body = AttachedRigidbody();
    // A disabled body does not take its colliders out of the simulation; only an active, enabled
    // body with simulated off does.
    return !body || !body->IsActiveAndEnabled() || body->Simulated();
}

bool Collider2D::OverlapPoint(Vector2 point) const { return InSimulation() && ShapeContains(WorldShape(), point); }

bool Collider2D::Overlaps(const Collider2D& other) const {
    return HasObject() && other.HasObject() && ShapesOverlap(WorldShape(), other.WorldShape());
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    auto lo = std::min(_serial, other._serial), hi = std::max(_serial, other._serial);
    // The smaller serial fills the high half, so serials 7 and 3 give the same key in either
    // order, matching the table's sorting.
    std::uint64_t key = (static_cast<std::uint64_t>(lo) << 32) | hi;
    auto& c = PhysicsWorld::Get().contacts;
    auto it = std::lower_bound(c.begin(), c.end(), key, [](const Contact2D& x, std::uint64_t k) { return x.key < k; });
    // A contact already in the table but whose enter is still waiting to be sent does not count as
    // touching.
    return it != c.end() && it->key == key && it->announced;
}

void Collider2D::OnEnable() { PhysicsWorld::Get().enabled.push_back(this); }

void Collider2D::OnDisable() {
    auto& e = PhysicsWorld::Get().enabled;
    e.erase(std::remove(e.begin(), e.end(), this), e.end());
    // Being destroyed: the contacts end now, while both sides still exist.
    if (!Alive()) EndContactsOf(*this, true);
}

void Collider2D::OnDestroy() { EndContactsOf(*this, true); }

void Collider2D::Fields(FieldVisitor& f) {
    f("isTrigger", _isTrigger);
    f("offset", _offset);
}

}  // namespace engine
