/*
 * Works out how an element is drawn and whether the pointer hits it, combining its own settings
 * with its canvas and canvas groups.
 */
#include "engine/ui/Graphic.h"

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

engine::Canvas* Graphic::Canvas() const { return HasObject() ? CanvasOf(GameObject()) : nullptr; }

engine::Color Graphic::DrawnColor() const {
    engine::Color c = _color;
    // Group alpha multiplies the element's own: 0.5 under a group alpha of 0.5 draws at 0.25.
    // _color itself is unchanged.
    if (HasObject()) c.a *= CanvasGroup::GroupAlpha(GameObject());
    return c;
}

bool Graphic::IsRaycastHit(Vector2 screenPoint) const {
    if (!_raycastTarget || !Alive() || !HasObject() || !IsActiveAndEnabled()) return false;
    auto* rect = GameObject().GetComponent<RectTransform>();
    if (!rect) return false;
    engine::Canvas* canvas = Canvas();
    if (!canvas || !canvas->IsVisible()) return false;
    if (!CanvasGroup::GroupsBlockRaycasts(GameObject())) return false;
    // Tested last, since finding the screen rectangle means laying out the parents too.
    return rect->ContainsScreenPoint(screenPoint);
}

void Graphic::GraphicFields(FieldVisitor& f) {
    f("color", _color);
    f("material", _material);
    f("raycastTarget", _raycastTarget);
}

}  // namespace engine
