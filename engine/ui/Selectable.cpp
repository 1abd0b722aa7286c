/*
 * Decides whether a widget accepts input now and finds the graphic or image that shows it. Widgets
 * built on it check IsInteractable before acting on the pointer and list SelectableFields ahead of
 * their own fields.
 */
#include "engine/ui/Selectable.h"

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return _interactable && Alive() && HasObject() && IsActiveAndEnabled() &&
           CanvasGroup::GroupsAllowInteraction(GameObject());
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = _targetGraphic.Get()) return g;
    return HasObject() ? GameObject().GetComponent<Graphic>() : nullptr;
}

engine::Image* Selectable::Image() const {
    // A target graphic of another type fails the cast, so the search falls back to this object.
    if (auto* image = dynamic_cast<engine::Image*>(_targetGraphic.Get())) return image;
    return HasObject() ? GameObject().GetComponent<engine::Image>() : nullptr;
}

void Selectable::SelectableFields(FieldVisitor& f) {
    f("interactable", _interactable);
    f("targetGraphic", _targetGraphic);
}

}  // namespace engine
