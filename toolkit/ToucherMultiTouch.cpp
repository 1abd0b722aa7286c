/*
 * Raises press and release events for one tracked finger. Update walks the current touches: a
 * start on this object stores the finger id, and an end must carry that id to raise the release.
 * The id is not cleared afterwards, so _isPressing tells whether it still counts.
 */
#include "toolkit/ToucherMultiTouch.h"

#include <vector>

#include "engine/Registry.h"
#include "engine/input/Input.h"
#include "foundation/helpers/Helpers.h"
#include "toolkit/ToolkitSetup.h"
#include "toolkit/TouchTargets.h"

void ToucherMultiTouch::Awake() { ToolkitSetup::EnsureTriggerBox(GameObject()); }

void ToucherMultiTouch::Update() {
    if (!Interactable) return;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        switch (touch.phase) {
        case engine::TouchPhase::Began:
            // Interactable is read again for each touch, since a listener called earlier in this
            // loop can switch it off.
            if (Interactable && TouchTargets::HitsObject(TouchTargets::WorldPoint(touch), GameObject()) &&
                !Helpers::IsOverUI()) {
                // A second finger that begins on the object replaces the first, whose end then
                // raises nothing.
                _activeFingerId = touch.fingerId;
                onPress.Invoke();
                _isPressing = true;
            }
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            if (_isPressing && touch.fingerId == _activeFingerId && Interactable) {
                onRelease.Invoke();
                _isPressing = false;
            }
            break;
        default:
            break;
        }
    }
}

void ToucherMultiTouch::Fields(engine::FieldVisitor& f) {
    f("Interactable", Interactable);
    f("onPress", onPress);
    f("onRelease", onRelease);
}

ZERBIN_REGISTER_COMPONENT(ToucherMultiTouch)
