#pragma once
// An on/off switch: a click flips isOn while interactable; every change of isOn invokes
// onValueChanged with the new value.
#include "engine/Fields.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
    ZERBIN_COMPONENT(Toggle)
public:
    SerializedEvent<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value);  // notifies when the value changes
    void SetIsOnWithoutNotify(bool value) { _isOn = value; }

    void OnPointerClick(PointerEventData& eventData) override;
    void Fields(FieldVisitor& f) override;

private:
    bool _isOn = true;
};

}  // namespace engine
