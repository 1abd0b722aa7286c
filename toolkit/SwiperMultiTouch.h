#pragma once
// The swipe target of Swiper driven by single fingers instead of the pointer, so that several
// fingers can act on several objects at once. Every frame, while `Interactable`, each current
// touch in list order: a touch that begins where the 2D point query reports this object's own
// collider, while the pointer is not over the user interface, becomes the tracked finger (a
// second finger that begins on it takes over; the sent flags are kept); each move of the tracked
// finger runs the swipe test (SwipeOptions.h) from its start point; its end or cancellation
// clears the sent flags. While `Interactable` is false every touch is ignored, its end too.
// Switching the component off clears the flags.
// When it wakes it gives its object a trigger box collider and a kinematic 2D body where they
// are missing.
//
// Content fields: Interactable, dragSize, onSwiped, swipeOptions, isEventSent.
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "toolkit/SwipeOptions.h"

class SwiperMultiTouch : public engine::Component {
    ZERBIN_COMPONENT(SwiperMultiTouch)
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
    void Fields(engine::FieldVisitor& f) override;

private:
    void ResetSwipe();

    engine::Vector2 _pressPoint;
    bool _pressed = false;
    int _activeFingerId = -1;
};
