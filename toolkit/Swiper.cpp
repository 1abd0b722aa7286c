/*
 * Turns a held pointer into swipe tests: the press stores a start point, Update measures from it
 * in each frame, and release or disabling ends the press and rearms the events.
 */
#include "toolkit/Swiper.h"

#include "engine/Registry.h"
#include "foundation/helpers/Helpers.h"
#include "toolkit/ToolkitSetup.h"

void Swiper::Awake() {
    ToolkitSetup::EnsureTriggerBox(GameObject());
    ToolkitSetup::EnsureKinematicBody(GameObject());
}

void Swiper::OnMouseDown() {
    if (!Interactable) return;
    // Update waits for this flag, so a refused press gives no swipe even if Interactable turns
    // true before the release.
    _pressed = true;
    _pressPoint = Helpers::GetMousePos();
}

void Swiper::Update() {
    if (!Interactable || !_pressed) return;
    SwipeRules::Test(Helpers::GetMousePos(), _pressPoint, swipeOptions, dragSize, isEventSent, onSwiped);
}

void Swiper::OnMouseUp() { ResetSwipe(); }

void Swiper::OnDisable() { ResetSwipe(); }

void Swiper::ResetSwipe() {
    _pressed = false;
    SwipeRules::Reset(swipeOptions, isEventSent);
}

void Swiper::Fields(engine::FieldVisitor& f) {
    f("Interactable", Interactable);
    f("dragSize", dragSize);
    f("onSwiped", onSwiped);
    f("swipeOptions", swipeOptions);
    f("isEventSent", isEventSent);
}

ZERBIN_REGISTER_COMPONENT(Swiper)
