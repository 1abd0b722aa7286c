#pragma once
// Dragging along one axis changes the drawn size of a tiled or sliced sprite between limits and
// moves an attached object with its edge.
//
// - press on the object's 2D collider: the pointer position is remembered (not gated);
// - hold, every frame: nothing while `Interactable` is false or the pointer is over the user
//   interface (the remembered position then stays, so the next accepted step applies the whole
//   motion since). Else d = pointer - remembered, with y (`Horizontal`) or x (`Vertical`) set to
//   0; the new size of `Sr` is its size plus d, each axis clamped to [`MinSize`, `MaxSize`] (the
//   fixed axis too); `AttachedTransform` moves in the world by the change of size; the pointer
//   position is remembered again.
// When it wakes it gives its object a trigger box collider if it has none.
//
// Content fields: Interactable, Sr, Type, MaxSize, MinSize, AttachedTransform.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/render/SpriteRenderer.h"

class Scaler : public engine::Component {
    ZERBIN_COMPONENT(Scaler)
public:
    enum class ScaleType { Horizontal = 0, Vertical = 1 };

    bool Interactable = true;
    engine::Ref<engine::SpriteRenderer> Sr;
    ScaleType Type = ScaleType::Horizontal;
    engine::Vector2 MaxSize;
    engine::Vector2 MinSize;
    engine::Ref<engine::Transform> AttachedTransform;

    void Awake() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Vector2 _lastMousePos;
};

ZERBIN_ENUM_NAMES(Scaler::ScaleType, {"Horizontal", Scaler::ScaleType::Horizontal},
                  {"Vertical", Scaler::ScaleType::Vertical})
