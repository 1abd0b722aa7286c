/*
 * Keeps a number within a range and lets code or the pointer move it. A press or drag becomes a
 * fraction of the rectangle's width, then a value through SetNormalizedValue and SetValue. The
 * range setters also end in SetValue, which stores a change before announcing it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Constrained(float value) const {
    float lo = std::min(_minValue, _maxValue);
    float hi = std::max(_minValue, _maxValue);
    // NaN would pass through the clamp, and since it never equals itself, SetValue would notify on
    // every call.
    if (std::isnan(value)) value = lo;
    value = std::clamp(value, lo, hi);
    if (_wholeNumbers) value = std::round(value);
    return value;
}

void Slider::SetValue(float value) {
    float v = Constrained(value);
    if (v == _value) return;
    _value = v;
    onValueChanged.Invoke(v);
}

void Slider::SetValueWithoutNotify(float value) { _value = Constrained(value); }

void Slider::SetMinValue(float value) {
    _minValue = value;
    // Fits the stored value to the new bound and notifies only if it moves.
    SetValue(_value);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    SetValue(_value);
}

float Slider::NormalizedValue() const {
    if (_maxValue == _minValue) return 0;
    // Signed differences also serve a reversed range: from 10 to 0, the value 7.5 gives -2.5 / -10
    // = 0.25.
    return std::clamp((Constrained(_value) - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    auto* rect = HasObject() ? GameObject().GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    engine::Rect r = rect->ScreenRect();
    if (r.width <= 0) return;
    // With x 100 and width 200, a pointer at 150 gives 0.25; places past the edges are clamped by
    // the call.
    SetNormalizedValue((screenPoint.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::Fields(FieldVisitor& f) {
    SelectableFields(f);
    f("minValue", _minValue);
    f("maxValue", _maxValue);
    f("wholeNumbers", _wholeNumbers);
    f("value", _value);
    f("onValueChanged", onValueChanged);
}

ZERBIN_REGISTER_COMPONENT(Slider)

}  // namespace engine
