/*
 * Passes a click on to the onClick listeners, unless the button is not interactable at that
 * moment.
 */
#include "engine/ui/Button.h"

#include "engine/Registry.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Button::Fields(FieldVisitor& f) {
    SelectableFields(f);
    f("onClick", onClick);
}

ZERBIN_REGISTER_COMPONENT(Button)

}  // namespace engine
