/*
 * Runs the shared two-finger scaling step each frame between a press and release on the object's
 * collider.
 */
#include "toolkit/Pincher.h"

#include "engine/Registry.h"
#include "toolkit/ToolkitSetup.h"

void Pincher::Awake() { ToolkitSetup::EnsureTriggerBox(GameObject()); }

void Pincher::OnMouseDown() {
    _pressed = true;
    // The next scaling needs a fresh start, so distances left from the last press are not used.
    _pinch.started = false;
}

void Pincher::OnMouseUp() { _pressed = false; }

void Pincher::Update() {
    if (!Interactable || !_pressed) return;
    PinchRules::Step(_pinch, Transform(), scaleMin, scaleMax, 1);
}

void Pincher::Fields(engine::FieldVisitor& f) {
    f("Interactable", Interactable);
    f("scaleMin", scaleMin);
    f("scaleMax", scaleMax);
}

ZERBIN_REGISTER_COMPONENT(Pincher)
