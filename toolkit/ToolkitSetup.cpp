/*
 * Adds the collider and the body that input components rely on, and leaves existing ones
 * untouched, so several components on one object can each ask for them.
 */
#include "toolkit/ToolkitSetup.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

void ToolkitSetup::EnsureTriggerBox(engine::GameObject& object) {
    if (object.GetComponent<engine::Collider2D>()) return;
    auto* box = object.AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    // Fit the box to the sprite, as a box added to a sprite object would be.
    auto* renderer = object.GetComponent<engine::SpriteRenderer>();
    if (!renderer || !renderer->Sprite()) return;
    engine::Vector2 size = renderer->DrawnSize();
    // Without a finite, positive size the new box keeps the size it was created with.
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x <= 0 || size.y <= 0) return;
    engine::Vector2 pivot = renderer->Sprite()->Pivot();
    box->SetSize(size);
    // The offset leads from the pivot to the sprite's middle: pivot (0.5, 0) with size 2 x 4 gives
    // (0, 2).
    box->SetOffset({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y});
}

void ToolkitSetup::EnsureKinematicBody(engine::GameObject& object) {
    if (object.GetComponent<engine::Rigidbody2D>()) return;
    object.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
}
