/*
 * Turns the pointer's press and release on an object's collider into events and keeps the pressed
 * state between them.
 */
#include "toolkit/Toucher.h"

#include "engine/Registry.h"
#include "foundation/helpers/Helpers.h"
#include "toolkit/ToolkitSetup.h"

void Toucher::Awake() { ToolkitSetup::EnsureTriggerBox(GameObject()); }

void Toucher::OnMouseDown() {
    if (!Interactable) return;
    // With isOverUI set, the interface query is not made at all.
    if (!isOverUI && Helpers::IsOverUI()) return;
    onPress.Invoke();
    _isPressing = true;
}

void Toucher::OnMouseUp() {
    if (!Interactable) return;
    onRelease.Invoke();
    _isPressing = false;
}

void Toucher::Fields(engine::FieldVisitor& f) {
    f("Interactable", Interactable);
    f("isOverUI", isOverUI);
    f("onPress", onPress);
    f("onRelease", onRelease);
}

ZERBIN_REGISTER_COMPONENT(Toucher)
