#pragma once
// Base of the 2D colliders. A collider takes part in contacts and queries while it is alive,
// enabled, on an active object, and its body (if any) is simulated. Content fields of every
// collider:
//   isTrigger: true
//   offset: [0, 0.5]          # centre in the object's local space
//
// Contacts (see Physics2D.h for when they begin and end) need at least one side with a
// Dynamic or Kinematic body: the Rigidbody2D on the collider's object or on an ancestor.
// Notifications go to every live component of the collider's own object while that object is
// active in the hierarchy, enabled or not; a component that must stay quiet while disabled (a
// trigger relay) checks Enabled() itself.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Shape2D.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);

    // The world-space bounding box (z: the transform's world z, no depth).
    engine::Bounds Bounds() const;
    // Whether the world point lies inside (edges included); false while not simulated.
    bool OverlapPoint(Vector2 point) const;
    // Whether the two shapes overlap now (edges included), whatever the contact rules say.
    bool Overlaps(const Collider2D& other) const;
    // Whether the two are in contact since the last physics step (trigger or solid).
    bool IsTouching(const Collider2D& other) const;
    // The body on this object or the nearest ancestor, or nullptr.
    Rigidbody2D* AttachedRigidbody() const;
    // Alive, enabled, on an active object, with a simulated body or none.
    bool InSimulation() const;

    // Engine-internal.
    std::uint32_t Serial() const { return _serial; }
    const Shape2D& WorldShape() const;
    // The attached body as found by the last WorldShape() call, or nullptr.
    Rigidbody2D* CachedBody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Fields(FieldVisitor& f) override;

protected:
    // Fills the world shape from the object's world map.
    virtual void BuildShape(const Affine3& world, Shape2D& out) const = 0;
    void InvalidateShape() { _shapeValid = false; }

private:
    struct ChainLink {
        const engine::Transform* transform;
        Vector3 position, euler, scale;
    };
    bool ChainUnchanged() const;
    void Refresh() const;

    bool _isTrigger = false;
    Vector2 _offset;
    std::uint32_t _serial = 0;
    mutable Shape2D _shape;
    mutable bool _shapeValid = false;
    mutable std::vector<ChainLink> _chain;
    mutable Rigidbody2D* _body = nullptr;
    mutable int _bodyGeneration = -1;
};

}  // namespace engine
