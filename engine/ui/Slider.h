#pragma once
// A horizontal slider: a value between MinValue and MaxValue (whole numbers when asked).
// Every change of the value invokes onValueChanged with the new value. While interactable, the
// pointer going down or dragging on it sets the value from the pointer's place along its
// rectangle (left edge MinValue, right edge MaxValue).
#include "engine/Fields.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
    ZERBIN_COMPONENT(Slider)
public:
    SerializedEvent<float> onValueChanged;

    float Value() const { return Constrained(_value); }
    void SetValue(float value);  // clamped (and rounded for whole numbers); notifies on change
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _minValue; }
    void SetMinValue(float value);  // the value is clamped again
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    // The value as a fraction of the range (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void Fields(FieldVisitor& f) override;

private:
    float Constrained(float value) const;
    void SetFromPointer(Vector2 screenPoint);

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
};

}  // namespace engine
