/*
 * Follows one finger from its start on this object to its end. Update sorts the current touches by
 * phase: a start stores the finger id and the start point, a move runs the shared swipe test
 * against that point, and an end resets the state.
 */
#include "toolkit/SwiperMultiTouch.h"

#include "engine/Registry.h"
#include "engine/input/Input.h"
#include "foundation/helpers/Helpers.h"
#include "toolkit/ToolkitSetup.h"
#include "toolkit/TouchTargets.h"

void SwiperMultiTouch::Awake() {
    ToolkitSetup::EnsureTriggerBox(GameObject());
    ToolkitSetup::EnsureKinematicBody(GameObject());
}

void SwiperMultiTouch::Update() {
    if (!Interactable) return;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        engine::Vector2 p = TouchTargets::WorldPoint(touch);
        switch (touch.phase) {
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            // Both conditions are needed: the id outlives a reset, so without _pressed a later
            // touch that reuses the id could count as the tracked finger.
            if (_pressed && touch.fingerId == _activeFingerId) ResetSwipe();
            break;
        case engine::TouchPhase::Moved:
            if (_pressed && touch.fingerId == _activeFingerId)
                SwipeRules::Test(p, _pressPoint, swipeOptions, dragSize, isEventSent, onSwiped);
            break;
        case engine::TouchPhase::Began:
            // Interactable is read again because a swipe listener called for an earlier touch in
            // this loop may have turned it off.
            if (Interactable && TouchTargets::HitsObject(p, GameObject()) && !Helpers::IsOverUI()) {
                _activeFingerId = touch.fingerId;
                _pressed = true;
                _pressPoint = p;
            }
            break;
        case engine::TouchPhase::Stationary:
            break;
        }
    }
}

void SwiperMultiTouch::OnDisable() { ResetSwipe(); }

// The active finger id keeps its value.
void SwiperMultiTouch::ResetSwipe() {
    _pressed = false;
    SwipeRules::Reset(swipeOptions, isEventSent);
}

void SwiperMultiTouch::Fields(engine::FieldVisitor& f) {
    f("Interactable", Interactable);
    f("dragSize", dragSize);
    f("onSwiped", onSwiped);
    f("swipeOptions", swipeOptions);
    f("isEventSent", isEventSent);
}

ZERBIN_REGISTER_COMPONENT(SwiperMultiTouch)
