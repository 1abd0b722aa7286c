#pragma once
// The pinch of Pincher for a user-interface element: the element's pointer down and up mark it
// pressed (and are not passed on to the trigger's own entries); every frame while pressed,
// exactly two touches scale its local x and y between `scaleMin` and `scaleMax`, with z 0.
//
// Content fields: scaleMin, scaleMax, and the event trigger's entries.
#include "engine/ui/EventTrigger.h"
#include "toolkit/PinchRules.h"

class PinchableItem : public engine::EventTrigger {
    ZERBIN_COMPONENT(PinchableItem)
public:
    float scaleMin = 0.4f;
    float scaleMax = 1.5f;

    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void Fields(engine::FieldVisitor& f) override;

private:
    bool _pressed = false;
    PinchState _pinch;
};
