#pragma once
// The tap target of Toucher driven by single fingers. Every frame, while `Interactable`: a
// touch that begins where the 2D point query reports this object's own collider, while the
// pointer is not over the user interface, is remembered by its finger id, `onPress` is raised
// and then `isPressing` becomes true; the end or cancellation of that finger's touch, while
// pressing, raises `onRelease` and then clears `isPressing`. Other fingers do not affect it.
// While `Interactable` is false every touch is ignored, its end too, so a finger lifted meanwhile
// leaves it pressing.
// When it wakes it gives its object a trigger box collider if it has none.
//
// Content fields: Interactable, onPress, onRelease.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "toolkit/IButton.h"

class ToucherMultiTouch : public engine::Component, public IButton {
    ZERBIN_COMPONENT(ToucherMultiTouch)
public:
    bool Interactable = true;
    // onPress: from IButton.
    engine::SerializedEvent<> onRelease;

    bool isPressing() const { return _isPressing; }
    bool IsPressing() const override { return _isPressing; }

    void Awake() override;
    void Update() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    bool _isPressing = false;
    int _activeFingerId = -1;
};
