/*
 * Links a screen touch to an object through its world position and a 2D physics query.
 */
#include "toolkit/TouchTargets.h"

#include "engine/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

engine::Vector2 TouchTargets::WorldPoint(const engine::Touch& touch) {
    engine::Vector3 world = engine::Camera::Main()->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    return {world.x, world.y};
}

bool TouchTargets::HitsObject(engine::Vector2 point, const engine::GameObject& object) {
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint(point);
    // Only the one collider returned is compared, so another object's collider reported here hides
    // this one.
    return hit && &hit->GameObject() == &object;
}
