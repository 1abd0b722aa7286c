/*
 * Flips the switch on a permitted click by way of SetIsOn, which stores the state before
 * notifying, so listeners already read the new value.
 */
#include "engine/ui/Toggle.h"

#include "engine/Registry.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (_isOn == value) return;
    _isOn = value;
    onValueChanged.Invoke(value);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::Fields(FieldVisitor& f) {
    SelectableFields(f);
    f("isOn", _isOn);
    f("onValueChanged", onValueChanged);
}

ZERBIN_REGISTER_COMPONENT(Toggle)

}  // namespace engine
