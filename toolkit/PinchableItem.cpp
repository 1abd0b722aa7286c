/*
 * Gates the shared pinch step on the element's own pointer presses and keeps the pinch state
 * between frames.
 */
#include "toolkit/PinchableItem.h"

#include "engine/Registry.h"

void PinchableItem::OnPointerDown(engine::PointerEventData&) {
    _pressed = true;
    // Dropping the old start keeps a new press from scaling against an earlier pinch's distance.
    _pinch.started = false;
}

void PinchableItem::OnPointerUp(engine::PointerEventData&) { _pressed = false; }

void PinchableItem::Update() {
    if (!_pressed) return;
    PinchRules::Step(_pinch, Transform(), scaleMin, scaleMax, 0);
}

void PinchableItem::Fields(engine::FieldVisitor& f) {
    engine::EventTrigger::Fields(f);
    f("scaleMin", scaleMin);
    f("scaleMax", scaleMax);
}

ZERBIN_REGISTER_COMPONENT(PinchableItem)
