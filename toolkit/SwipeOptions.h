#pragma once
// The swipe test shared by Swiper and SwiperMultiTouch.
//
// Given the pointer (or finger) at q and the press point: v = q - press point, a = the signed
// angle of v from +x, m = |v|; "Swipe Ang:{0}, Magn:{1}" is logged. Each sector, in order, fires
// at most once per press: a is brought into [0, 360] (or into [-180, 180] when the sector's
// `angleMin` is negative) and must lie strictly between `angleMin` and `angleMax`, with
// m >= the sector's `dragSize`; the sector's `onSwiped` is raised, then its `isEventSent` set.
// Then the component's own event fires once per press when m >= its `dragSize`: `isEventSent`
// is set first, then `onSwiped` is raised. v is measured from the press point, so one curving
// press can fire several sectors.
#include <string>
#include <vector>

#include "engine/Fields.h"
#include "engine/Math.h"
#include "toolkit/GestureMath.h"

// One direction sector. Content fields: angleMin, angleMax, dragSize, onSwiped, isEventSent.
struct SwipeSector {
    float angleMin = 0;
    float angleMax = 180;
    float dragSize = 0.07f;
    engine::SerializedEvent<> onSwiped;
    bool isEventSent = false;

    void Fields(engine::FieldVisitor& f);
};

class SwipeRules {
public:
    static constexpr float DEFAULT_DRAG_SIZE = 0.07f;

    // Whether a swipe at angle `a` (degrees, -180..180) lies inside the sector.
    static bool InSector(const SwipeSector& sector, float a);
    static void LogSwipe(float angle, float magnitude);

    template <class Option>
    static void Test(engine::Vector2 q, engine::Vector2 pressPoint, std::vector<Option>& options, float dragSize,
                     bool& isEventSent, const engine::SerializedEvent<>& onSwiped);
    template <class Option>
    static void Reset(std::vector<Option>& options, bool& isEventSent) {
        isEventSent = false;
        for (auto& o : options) o.isEventSent = false;
    }
};

template <class Option>
void SwipeRules::Test(engine::Vector2 q, engine::Vector2 pressPoint, std::vector<Option>& options, float dragSize,
                      bool& isEventSent, const engine::SerializedEvent<>& onSwiped) {
    engine::Vector2 v = q - pressPoint;
    float a = GestureMath::SwipeAngle(v);
    float m = v.Magnitude();
    LogSwipe(a, m);
    // By index: a listener may add options.
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i].isEventSent || !InSector(options[i], a) || m < options[i].dragSize) continue;
        options[i].onSwiped.Invoke();
        if (i < options.size()) options[i].isEventSent = true;
    }
    if (!isEventSent && m >= dragSize) {
        isEventSent = true;
        onSwiped.Invoke();
    }
}
