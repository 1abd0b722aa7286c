#pragma once
// A tap target driven by the pointer on its object's 2D collider.
//
// - press (the pointer goes down over the collider): ignored while `Interactable` is false, or
//   while the pointer is over the user interface unless `isOverUI`; else `onPress` is raised and
//   then `isPressing` becomes true (listeners still read false);
// - release (the pointer goes up after going down over the collider, wherever it is): ignored
//   while `Interactable` is false (`isPressing` keeps its value); else `onRelease` is raised and
//   then `isPressing` becomes false. It also follows a refused press.
// When it wakes it gives its object a trigger box collider if it has none.
//
// Content fields: Interactable, isOverUI, onPress, onRelease.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "toolkit/IButton.h"

class Toucher : public engine::Component, public IButton {
    ZERBIN_COMPONENT(Toucher)
public:
    bool Interactable = true;
    bool isOverUI = false;
    // onPress: from IButton.
    engine::SerializedEvent<> onRelease;

    bool isPressing() const { return _isPressing; }
    bool IsPressing() const override { return _isPressing; }

    void Awake() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    bool _isPressing = false;
};
