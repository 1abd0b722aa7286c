#pragma once
// Dragging away from the object's centre grows a tiled sprite by a fixed step per frame up to
// a limit; dragging toward it shrinks it.
//
// - press on the object's 2D collider: the pointer's distance from the object is remembered
//   (not gated);
// - hold, every frame: nothing while `Interactable` is false, the pointer is over the user
//   interface, or the sprite's size on the axis of `Type` has reached `MaxSize` (for good: it
//   may pass the limit by less than a step). Else the size on that axis grows by 0.02 when the
//   pointer is farther from the object than in the last frame and shrinks by 0.02 when it is
//   nearer; a shrink that would take the size below 0 is left out. The distance is remembered.
//
// Content fields: Interactable, _sr, Type, MaxSize.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/render/SpriteRenderer.h"

class Stretcher : public engine::Component {
    ZERBIN_COMPONENT(Stretcher)
public:
    enum class StretchType { Horizontal = 0, Vertical = 1 };

    static constexpr float STEP_AMOUNT = 0.02f;

    bool Interactable = true;
    engine::Ref<engine::SpriteRenderer> _sr;  // public despite its underscore, as content names it
    StretchType Type = StretchType::Horizontal;
    engine::Vector2 MaxSize;

    void Awake() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float PointerDistance() const;

    float _lastDistance = 0;
    float _distance = 0;
    engine::Vector2 _stepVector;
};

ZERBIN_ENUM_NAMES(Stretcher::StretchType, {"Horizontal", Stretcher::StretchType::Horizontal},
                  {"Vertical", Stretcher::StretchType::Vertical})
