#pragma once
// A circle; its radius scales with the larger of the transform's x and y scales. Content fields
// (beside isTrigger and offset):
//   radius: 0.5
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
    ZERBIN_COMPONENT(CircleCollider2D)
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    void Fields(FieldVisitor& f) override;

protected:
    void BuildShape(const Affine3& world, Shape2D& out) const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
