// Pointer notifications on colliders (OnMouseDown, OnMouseDrag, OnMouseUpAsButton, OnMouseUp).
// Each frame, in the pointer phase:
// - the pointer went down: the collider that the point query picks at the pointer's world
//   position (through Camera::Main) is pressed, and its object's components hear OnMouseDown;
// - later frames while held: the pressed object hears OnMouseDrag, wherever the pointer is;
// - the pointer went up: the pressed object hears OnMouseUpAsButton when the query at the
//   pointer picks a collider of the same object, then OnMouseUp in any case.
// Like contact events these reach every live component (enabled or not) of the object while it
// is active; a pressed object that is inactive or gone when the pointer moves or rises hears
// nothing.

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/NotifyComponents.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {

Ref<GameObject> g_pressed;

GameObject* HitAtPointer() {
    Vector3 world = Camera::Main()->ScreenToWorldPoint(Input::MousePosition());
    Collider2D* hit = Physics2D::OverlapPoint({world.x, world.y});
    return hit ? &hit->GameObject() : nullptr;
}

}  // namespace

void ResetPointerOnColliders() { g_pressed = nullptr; }

void ProcessPointerOnColliders() {
    if (Input::GetMouseButtonDown(0)) {
        g_pressed = HitAtPointer();
        if (GameObject* o = g_pressed.Get()) NotifyComponents(*o, [](Component& c) { c.OnMouseDown(); });
        return;
    }
    GameObject* pressed = g_pressed.Get();
    if (!pressed) return;
    if (Input::GetMouseButtonUp(0)) {
        g_pressed = nullptr;
        bool over = HitAtPointer() == pressed;
        if (over) NotifyComponents(*pressed, [](Component& c) { c.OnMouseUpAsButton(); });
        NotifyComponents(*pressed, [](Component& c) { c.OnMouseUp(); });
    } else if (Input::GetMouseButton(0)) {
        NotifyComponents(*pressed, [](Component& c) { c.OnMouseDrag(); });
    }
}

}  // namespace engine
