/*
 * Stores a body's settings and keeps it in the list of active bodies that each physics step walks.
 * The setters only store values, which the next step or query reads.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include "engine/Registry.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

ZERBIN_REGISTER_COMPONENT(Rigidbody2D)

Rigidbody2D::~Rigidbody2D() {
    auto& w = PhysicsWorld::Get();
    // Does nothing when OnDisable has already removed the body.
    w.bodies.erase(std::remove(w.bodies.begin(), w.bodies.end(), this), w.bodies.end());
    ++w.bodyGeneration;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) { _bodyType = type; }

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulated) { _simulated = simulated; }

bool Rigidbody2D::MakesContacts() const {
    return _simulated && _bodyType != RigidbodyType2D::Static && IsActiveAndEnabled();
}

void Rigidbody2D::OnEnable() {
    auto& w = PhysicsWorld::Get();
    w.bodies.push_back(this);
    // Colliders compare this counter with their stored one, so raising it makes them search for
    // their body again; otherwise they would keep missing a newly enabled body.
    ++w.bodyGeneration;
}

void Rigidbody2D::OnDisable() {
    auto& w = PhysicsWorld::Get();
    w.bodies.erase(std::remove(w.bodies.begin(), w.bodies.end(), this), w.bodies.end());
    ++w.bodyGeneration;
}

void Rigidbody2D::Fields(FieldVisitor& f) {
    f("bodyType", _bodyType);
    f("simulated", _simulated);
    f("gravityScale", _gravityScale);
}

}  // namespace engine
