#pragma once
// A 2D body. It gives the colliders on its object and below it contacts: a pair of colliders
// makes contacts only when at least one of them has a Dynamic or Kinematic body that is active,
// enabled and simulated. Every fixed step a moving body's object is moved by its velocity;
// Dynamic bodies also gain Physics2D::gravity times gravityScale. There is no collision
// response: the game moves its pieces itself and uses bodies for trigger detection.
// Content fields:
//   bodyType: Kinematic       # Dynamic, Kinematic (default) or Static
//   simulated: true           # false: its colliders leave contacts and queries
//   gravityScale: 1
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D : public Component {
    ZERBIN_COMPONENT(Rigidbody2D)
public:
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
    // true: Kinematic; false: Dynamic.
    void SetIsKinematic(bool kinematic);
    bool Simulated() const { return _simulated; }
    void SetSimulated(bool simulated);
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale) { _gravityScale = scale; }

    // Active, enabled, simulated and not Static.
    bool MakesContacts() const;

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& f) override;

private:
    RigidbodyType2D _bodyType = RigidbodyType2D::Kinematic;
    bool _simulated = true;
    float _gravityScale = 1;
    Vector2 _velocity;
};

}  // namespace engine

ZERBIN_ENUM_NAMES(engine::RigidbodyType2D, {"Dynamic", engine::RigidbodyType2D::Dynamic},
                  {"Kinematic", engine::RigidbodyType2D::Kinematic}, {"Static", engine::RigidbodyType2D::Static})
