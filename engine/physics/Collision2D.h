#pragma once
// The record of a contact between two solid (non-trigger) colliders, handed to
// OnCollisionEnter2D/Stay/Exit of the components on one side. `collider` is the other side's
// collider, `otherCollider` the receiving side's own.
#include <vector>

#include "engine/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
    Vector2 point;   // world position of the contact
    Vector2 normal;  // from the other collider toward the receiving one
    float separation = 0;
};

struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // the receiving collider
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body, or nullptr
    Rigidbody2D* otherRigidbody = nullptr;
    std::vector<ContactPoint2D> contacts;  // one point at the middle of the overlap
    Vector2 relativeVelocity;              // the other body's velocity minus the receiver's
    bool enabled = true;

    // The other collider's object and transform.
    engine::GameObject& GameObject() const;
    engine::Transform& Transform() const;
};

}  // namespace engine
