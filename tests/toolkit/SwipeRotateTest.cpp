/*
 * Checks gestures that depend on direction: swipes sorted into angle sectors, touches followed per
 * finger, and knobs turned by a circling finger. The angle helpers are tested alone first, since
 * the swipe tests rely on their bounds and signs. The scene tests then build objects, attach
 * handlers that append to a list, inject the touches and compare the list, so the order of events
 * is checked along with their number. Flags are often read inside a handler, because whether they
 * change before or after the event is part of the expected behaviour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/GestureMath.h"
#include "toolkit/MultiTouchManager.h"
#include "toolkit/Rotater.h"
#include "toolkit/SwipeOptions.h"
#include "toolkit/Swiper.h"
#include "toolkit/SwiperMultiTouch.h"
#include "toolkit/ToucherMultiTouch.h"

namespace {

using namespace toolkittest;
using Log = std::vector<std::string>;

// Used by the tests that build their own objects and need nothing more than the common scene
// helpers.
class SwipeRotateTest : public ToolkitTest {};

// ---- Angles and sectors -----------------------------------------------------------------------

TEST(SwipeAngleTest, SignedFromRightCounterClockwise) {
    struct Case {
        Vector2 v;
        float angle;
    };
    // Angles are in degrees, with straight left reported as 180 and downward directions as
    // negative. A zero or nearly zero vector gives 0 and does not fail.
    const Case cases[] = {{{1, 0}, 0},    {{0, 1}, 90},     {{0, -1}, -90}, {{-1, 0}, 180},
                          {{1, -1}, -45}, {{-1, 1}, 135},   {{0, 0}, 0},    {{1e-9f, 0}, 0}};
    for (const auto& c : cases) EXPECT_NEAR(GestureMath::SwipeAngle(c.v), c.angle, 1e-3) << c.v.x << "," << c.v.y;
}

// With a minimum of 0 or more, the angle is compared on a 0 to 360 scale: -90 becomes 270 and lies
// inside (225, 315). With a negative minimum the signed angle is used, so (-135, -45) covers the
// same directions. Since bounds are excluded, even (-180, 180) misses a swipe straight to the
// left.
TEST(SwipeAngleTest, SectorBoundsAreExclusiveAndANegativeMinimumSwitchesTheRange) {
    struct Case {
        float min, max, angle;
        bool inside;
    };
    const Case cases[] = {
        {0, 180, 0, false},      {0, 180, 0.5f, true},     {0, 180, 90, true},       {0, 180, 180, false},
        {0, 180, -90, false},    {-135, -45, -90, true},   {-135, -45, -45, false},  {-135, -45, -135, false},
        {225, 315, -90, true},   {225, 315, -45, false},   {225, 315, -135, false},  {90, 270, -170, true},
        {90, 270, 180, true},    {-180, 180, 180, false},  {-180, 180, -179, true},  {-45, 45, 0, true},
    };
    for (const auto& c : cases) {
        SwipeSector sector;
        sector.angleMin = c.min;
        sector.angleMax = c.max;
        EXPECT_EQ(SwipeRules::InSector(sector, c.angle), c.inside) << "(" << c.min << ", " << c.max << ") at " << c.angle;
    }
}

// Values already on a bound are kept: 180 and -180 both stay, and 360 is not turned into 0.
// Outside the range whole turns are added or removed, so 190 becomes -170.
TEST(SwipeAngleTest, WrappingKeepsBoundsAndCopesWithHugeAngles) {
    EXPECT_EQ(GestureMath::WrapSigned(180), 180);
    EXPECT_EQ(GestureMath::WrapSigned(-180), -180);
    EXPECT_EQ(GestureMath::WrapSigned(190), -170);
    EXPECT_EQ(GestureMath::WrapPositive(360), 360);
    EXPECT_EQ(GestureMath::WrapPositive(-90), 270);
    // The expected value is 280. Floats near 1e9 are 64 apart, so taking off 360 again and again
    // would also gather rounding errors.
    EXPECT_NEAR(GestureMath::WrapPositive(1e9f), std::fmod(1e9f, 360.0f), 1e-3);  // no endless loop
}

// ---- Swiper -----------------------------------------------------------------------------------

class SwiperTest : public ToolkitTest {
protected:
    void BuildSwiper(std::vector<std::pair<float, float>> sectors) {
        Build([&](engine::Scene& s) { swiper = Object(s, "Pad", {0, 0, 0}, {2, 2})->AddComponent<Swiper>(); });
        // This handler is attached before those of the sectors, so a sector entry that comes first
        // in the list reflects the order of raising and not the order of attaching.
        swiper->onSwiped.Add([this] { heard.push_back("any sent=" + std::to_string(swiper->isEventSent)); });
        for (std::size_t i = 0; i < sectors.size(); ++i) {
            swiper->swipeOptions.emplace_back();
            swiper->swipeOptions[i].angleMin = sectors[i].first;
            swiper->swipeOptions[i].angleMax = sectors[i].second;
        }
        // The handlers keep the sector's index and look it up when called, so they hold no
        // reference into the list of options.
        for (std::size_t i = 0; i < sectors.size(); ++i)
            swiper->swipeOptions[i].onSwiped.Add([this, i] {
                heard.push_back("sector " + std::to_string(i) + " sent=" + std::to_string(swiper->swipeOptions[i].isEventSent));
            });
    }
    // Finger 0 from `from` by `by` in `frames` equal steps, then lifted.
    void SwipeBy(Vector2 from, Vector2 by, int frames = 12) {
        // Positions are computed from the start point each time, so the last step has a factor of
        // exactly 1 and no rounding builds up along the way.
        Down(0, from);
        for (int i = 1; i <= frames; ++i) Move(0, from + by * (static_cast<float>(i) / frames));
        Up(0);
    }
    Swiper* swiper = nullptr;
    Log heard;
};

TEST_F(SwiperTest, TwoUnitsInTwoHundredMillisecondsIsASwipeWithTheDefaults) {
    BuildSwiper({{0, 180}});
    engine::LogCapture log;
    SwipeBy({0, 0}, {0, 2});
    // The sector is raised before its flag is set; the swiper's own flag is set before its event.
    EXPECT_EQ(heard, (Log{"sector 0 sent=0", "any sent=1"}));
    // Just the angle and the start of the message are compared; the magnitude is left open.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Swipe Ang:90, Magn:"));
    EXPECT_FALSE(swiper->isEventSent);  // cleared on release
}

// The expected list is empty where the movement must not count as a swipe at all.
struct SwipeCase {
    const char* name;
    Vector2 by;
    Log heard;
};

// A swipe raises every sector that contains its angle, in list order, and then the general event
// once. Downward is -90, which sectors 1 and 2 both cover, each in its own range. To the right no
// sector matches, yet the general event still comes. The last movement is about 0.064 long and
// raises nothing.
TEST_F(SwiperTest, SectorsTakeTheSwipesInsideTheirBounds) {
    const SwipeCase cases[] = {
        {"up: default sector", {0, 2}, {"sector 0 sent=0", "any sent=1"}},
        {"right: exactly 0 is outside (0, 180)", {2, 0}, {"any sent=1"}},
        {"down in -180..180", {0, -2}, {"sector 1 sent=0", "sector 2 sent=0", "any sent=1"}},
        {"too short", {0.05f, 0.04f}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        BuildSwiper({{0, 180}, {-135, -45}, {225, 315}});
        SwipeBy({0, 0}, c.by);
        EXPECT_EQ(heard, c.heard);
    }
}

// The angle is measured from the press point, so a curving finger can pass through several
// sectors: (1, 0) is at 0 degrees and (1, 3) at 71.6. The general event comes with the first
// sector and is not repeated for the second. The further move to (0.9, 3) stays in sector 1, which
// has already fired.
TEST_F(SwiperTest, OnePressFiresEachSectorOnceAndTheNextPressArmsThemAgain) {
    BuildSwiper({{-45, 45}, {45, 135}});
    Down(0, {0, 0});
    Move(0, {1, 0});   // right
    Move(0, {1, 3});   // curving up: 71.6 degrees from the press point
    Move(0, {0.9f, 3});
    engine::Loop::RunFrames(5);  // holding still raises nothing more
    Up(0);
    EXPECT_EQ(heard, (Log{"sector 0 sent=0", "any sent=1", "sector 1 sent=0"}));
    heard.clear();
    SwipeBy({0, 0}, {2, 0});
    EXPECT_EQ(heard, (Log{"sector 0 sent=0", "any sent=1"}));
}

TEST_F(SwiperTest, NotInteractableIgnoresThePress) {
    BuildSwiper({{0, 180}});
    // Set before the finger goes down, so the whole swipe is ignored, the general event included.
    swiper->Interactable = false;
    SwipeBy({0, 0}, {0, 2});
    EXPECT_TRUE(heard.empty());
}

// ---- SwiperMultiTouch and ToucherMultiTouch ------------------------------------------------------

TEST_F(SwipeRotateTest, SwiperMultiTouchFollowsItsOwnFinger) {
    SwiperMultiTouch* left = nullptr;
    SwiperMultiTouch* right = nullptr;
    Build([&](engine::Scene& s) {
        left = Object(s, "Left", {-2, 0, 0}, {2, 2})->AddComponent<SwiperMultiTouch>();
        right = Object(s, "Right", {2, 0, 0}, {2, 2})->AddComponent<SwiperMultiTouch>();
    });
    Log heard;
    // This sector keeps its default bounds, which take an upward swipe.
    left->swipeOptions.emplace_back();
    left->swipeOptions[0].onSwiped.Add([&] { heard.push_back("left up"); });
    right->swipeOptions.emplace_back();
    right->swipeOptions[0].angleMin = -135;
    right->swipeOptions[0].angleMax = -45;
    right->swipeOptions[0].onSwiped.Add([&] { heard.push_back("right down"); });
    right->onSwiped.Add([&] { heard.push_back("right any"); });
    Down(0, {-2, 0});
    Down(1, {2, 0});
    // Both fingers move in opposite directions within one frame, so a swiper reading the wrong
    // finger would see the wrong angle and its sector would stay silent.
    engine::InputInjector::FingerMove(0, ScreenOf({-2, 1}));
    engine::InputInjector::FingerMove(1, ScreenOf({2, -1}));
    engine::Loop::Step();
    EXPECT_EQ(heard, (Log{"left up", "right down", "right any"}));
    // Not interactable: the end of the touch is ignored too, so the flags stay set.
    right->Interactable = false;
    Up(1);
    // Switching it back on after the touch has ended does not make up for the missed release, so
    // the flag below is still set.
    right->Interactable = true;
    EXPECT_TRUE(right->isEventSent);
    Up(0);
    EXPECT_FALSE(left->swipeOptions[0].isEventSent);
}

TEST_F(SwipeRotateTest, TouchStartingOnAnotherObjectInFrontPressesNothing) {
    SwiperMultiTouch* swiper = nullptr;
    ToucherMultiTouch* toucher = nullptr;
    Build([&](engine::Scene& s) {
        swiper = Object(s, "Swiper", {0, 0, 0}, {4, 4})->AddComponent<SwiperMultiTouch>();
        toucher = Object(s, "Toucher", {0, 0, 0}, {4, 4})->AddComponent<ToucherMultiTouch>();
        // The lid spans half a unit around the centre and has none of the touch components. The
        // finger starts on it and then moves to (0, 1), which is over the other two objects, so
        // the test shows that the start of the touch decides.
        Object(s, "Lid", {0, 0, -1}, {1, 1});  // nearer the camera
    });
    int swipes = 0, presses = 0;
    swiper->onSwiped.Add([&] { ++swipes; });
    toucher->onPress.Add([&] { ++presses; });
    Down(0, {0, 0});
    Move(0, {0, 1});
    Up(0);
    EXPECT_EQ(swipes, 0);
    EXPECT_EQ(presses, 0);
}

// Handlers run before the state changes, hence the 0 in "a press 0": code called from onPress
// still sees the object as not pressed. Lifting one finger ends the press of its own object and
// leaves the other alone.
TEST_F(SwipeRotateTest, ToucherMultiTouchPressesPerFingerWithEventsBeforeTheFlag) {
    ToucherMultiTouch* a = nullptr;
    ToucherMultiTouch* b = nullptr;
    Build([&](engine::Scene& s) {
        a = Object(s, "A", {-2, 0, 0})->AddComponent<ToucherMultiTouch>();
        b = Object(s, "B", {2, 0, 0})->AddComponent<ToucherMultiTouch>();
    });
    Log heard;
    a->onPress.Add([&] { heard.push_back("a press " + std::to_string(a->isPressing())); });
    a->onRelease.Add([&] { heard.push_back("a release " + std::to_string(a->isPressing())); });
    b->onPress.Add([&] { heard.push_back("b press"); });
    b->onRelease.Add([&] { heard.push_back("b release"); });
    Down(0, {-2, 0});
    Down(1, {2, 0});
    EXPECT_TRUE(a->isPressing());
    EXPECT_TRUE(b->IsPressing());
    Up(1);
    EXPECT_TRUE(a->isPressing());
    EXPECT_FALSE(b->isPressing());
    // A release that arrives while this is off raises no event and does not clear the state, so
    // the list below has no "a release" entry.
    a->Interactable = false;
    Up(0);  // ignored: still pressing
    EXPECT_TRUE(a->isPressing());
    EXPECT_EQ(heard, (Log{"a press 0", "b press", "b release"}));
}

TEST_F(SwipeRotateTest, MultiTouchManagerLogsWhereEachTouchBeganAndEnded) {
    Build([&](engine::Scene& s) {
        Object(s, "Key", {1, 0, 0});
        s.CreateObject("Touches")->AddComponent<MultiTouchManager>();
    });
    // The capture starts after the scene is built, so messages from building do not enter the
    // count.
    engine::LogCapture log;
    // The finger numbers start at 3, so the manager must not depend on them counting up from 0.
    Down(3, {1, 0});
    Down(4, {-3, -3});  // on nothing
    Up(3);
    Up(4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Touch Began on: Key"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Touch Ended on: Key"));
    // Two messages for the touch on the key and none for the one that hit nothing.
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 2);
}

// ---- Rotater ----------------------------------------------------------------------------------

struct RotateCase {
    const char* name;
    bool clamp;
    float angleMin, angleMax;
    bool forward;
    float startRotation;  // local z before the press
    float sweep;          // degrees the finger circles, counter-clockwise positive
    float angle;          // Angle after
    float localZ;         // the local rotation read back, [0, 360)
};

// The turn is added to the rotation found at the press: 30 and a sweep of 60 give 90. With
// clamping on, the angle is first brought into the signed range: 350 counts as -10, and a sweep of
// 30 ends at 20 instead of stopping at the top limit of 90. Turning backward flips the rotation
// but not the reported angle.
TEST_F(SwipeRotateTest, RotaterFollowsTheFingerWithClampAndWrap) {
    const RotateCase cases[] = {
        {"quarter turn", false, 0, 0, true, 0, 90, 90, 90},
        {"accumulates past 360", false, 0, 0, true, 0, 400, 400, 40},
        {"accumulates below 0", false, 0, 0, true, 0, -90, -90, 270},
        {"read from the rotation at the press", false, 0, 0, true, 30, 60, 90, 90},
        {"clamped clockwise at -90", true, -90, 90, true, 0, -90, -90, 270},
        {"stays at -90 turning further", true, -90, 90, true, 0, -150, -90, 270},
        {"wrapped before clamping", true, -90, 90, true, 350, 30, 20, 20},
        {"clamped at the top", true, 0, 45, true, 0, 90, 45, 45},
        {"backward turns against the finger", false, 0, 0, false, 0, 90, 90, 270},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rotater* r = nullptr;
        Build([&](engine::Scene& s) {
            engine::GameObject* knob = Object(s, "Knob", {1, 1, 0}, {3, 3});
            knob->Transform().SetLocalEulerAngles({0, 0, c.startRotation});
            r = knob->AddComponent<Rotater>();
        });
        r->ClampAngle = c.clamp;
        r->AngleMin = c.angleMin;
        r->AngleMax = c.angleMax;
        r->Forward = c.forward;
        int presses = 0;
        // At the press the angle is still the raw local rotation, 350 in the wrapped case; the
        // change to the signed range comes with the turning.
        r->OnPress.Add([&] {
            ++presses;
            EXPECT_NEAR(r->Angle(), c.startRotation, 1e-3);  // already read from the rotation
        });
        // The sweep is walked in steps of 10 degrees, so it has to be a multiple of 10 or the rest
        // is cut off. Small steps are needed because the end point alone cannot tell 400 degrees
        // from 40.
        const int steps = static_cast<int>(std::fabs(c.sweep) / 10);
        // The finger starts one unit to the right of the pivot at (1, 1), which is angle 0 on the
        // circle walked below. The whole circle fits inside the 3 by 3 knob.
        Down(0, {2, 1});
        for (int i = 1; i <= steps; ++i) {
            double a = (c.sweep > 0 ? 10.0 : -10.0) * i * M_PI / 180.0;
            Move(0, {1 + static_cast<float>(std::cos(a)), 1 + static_cast<float>(std::sin(a))});
        }
        Up(0);
        EXPECT_EQ(presses, 1);
        EXPECT_NEAR(r->Angle(), c.angle, 1e-2);
        float z = r->Transform().LocalEulerAngles().z;
        // Compares the two angles around the circle, so that 359.99 and 0 count as close: -0.01
        // after adding 540, taking the remainder and subtracting 180. A plain difference would be
        // almost 360.
        EXPECT_NEAR(std::fmod(z - c.localZ + 540.0f, 360.0f) - 180.0f, 0, 1e-2) << z;
    }
}

TEST_F(SwipeRotateTest, RotaterTurnsWithAFingerPressedOnItsPivot) {
    Rotater* r = nullptr;
    Build([&](engine::Scene& s) { r = Object(s, "Wheel", {0, 0, 0}, {3, 3})->AddComponent<Rotater>(); });
    Down(0, {0, 0});  // on the pivot: the first step has no direction yet and turns nothing
    for (int i = 1; i <= 9; ++i) {
        double a = 10.0 * i * M_PI / 180.0;
        Move(0, {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))});
    }
    Up(0);
    // Nine moves go from 10 to 90 degrees, but the first just sets the direction, so eight steps
    // of 10 remain.
    EXPECT_NEAR(r->Angle(), 80, 1e-2);
    EXPECT_NEAR(r->Transform().LocalEulerAngles().z, 80, 1e-2);
}

TEST_F(SwipeRotateTest, RotaterNotInteractableIgnoresEverything) {
    Rotater* r = nullptr;
    Build([&](engine::Scene& s) { r = Object(s, "Knob", {0, 0, 0}, {3, 3})->AddComponent<Rotater>(); });
    r->Interactable = false;
    int events = 0;
    r->OnPress.Add([&] { ++events; });
    r->OnRelease.Add([&] { ++events; });
    Down(0, {1, 0});
    // A quarter turn around the pivot, which would give 90 if the knob reacted.
    Move(0, {0, 1});
    Up(0);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(r->Angle(), 0);
    EXPECT_EQ(r->Transform().LocalEulerAngles().z, 0);
}

}  // namespace
