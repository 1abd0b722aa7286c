#pragma once
// Raises events when the pointer, pressed on its object's 2D collider, has moved far enough
// from the press point: `onSwiped` in any direction, and each of `swipeOptions` within its
// angle sector (see SwipeOptions.h), each at most once per press.
//
// - press: while `Interactable`, the press point is the pointer position (no over-interface
//   test);
// - every frame while pressed and `Interactable`: the swipe test at the pointer position (its
//   log line is written every such frame, moving or not);
// - release, and switching the component off: every sent flag is cleared, whatever
//   `Interactable` says.
// When it wakes it gives its object a trigger box collider and a kinematic 2D body where they
// are missing.
//
// Content fields: Interactable, dragSize, onSwiped, swipeOptions, isEventSent.
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "toolkit/SwipeOptions.h"

class Swiper : public engine::Component {
    ZERBIN_COMPONENT(Swiper)
public:
    struct SwipeOption : SwipeSector {};

    bool Interactable = true;
    float dragSize = SwipeRules::DEFAULT_DRAG_SIZE;
    engine::SerializedEvent<> onSwiped;
    std::vector<SwipeOption> swipeOptions;
    bool isEventSent = false;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    void ResetSwipe();

    engine::Vector2 _pressPoint;
    bool _pressed = false;
};
