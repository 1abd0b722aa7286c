#pragma once
// A rectangle that turns and scales with its transform. Content fields (beside isTrigger and
// offset):
//   size: [1, 1]
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
    ZERBIN_COMPONENT(BoxCollider2D)
public:
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);
    void Fields(FieldVisitor& f) override;

protected:
    void BuildShape(const Affine3& world, Shape2D& out) const override;

private:
    Vector2 _size{1, 1};
};

}  // namespace engine
