/*
 * Checks how injected touches, mouse events, keys and sensor values turn into the per-frame state
 * that Input reports. Calls to InputInjector only queue or set a change; Frames then runs the
 * loop, and each frame samples input once. The tests therefore alternate between injecting and
 * advancing, and the number of frames run is part of what they check. A change that cannot be
 * shown in the current frame stays queued for a later one.
 */
#include <gtest/gtest.h>

#include "engine/Loop.h"
#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Input;
using engine::InputInjector;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

class InputTest : public testsupport::EngineTest {};

// A missing finger is recorded as a test failure first, so the Canceled returned afterwards cannot
// make a check for that phase pass unnoticed.
TouchPhase PhaseOf(int finger) {
    for (auto& t : Input::Touches())
        if (t.fingerId == finger) return t.phase;
    ADD_FAILURE() << "finger " << finger << " not down";
    return TouchPhase::Canceled;
}

TEST_F(InputTest, DownAndUpInOneGapGiveBeganThenEndedInConsecutiveFrames) {
    InputInjector::FingerDown(0, {100, 200});
    InputInjector::FingerUp(0);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), (engine::Vector3{100, 200, 0}));
    Frames(1);
    // The released finger is still listed for this one frame, so that game code can see Ended; it
    // is gone in the next.
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), (engine::Vector3{100, 200, 0}));  // kept after release
}

TEST_F(InputTest, PhasesAndDeltasOfOneFinger) {
    InputInjector::FingerDown(3, {10, 10});
    Frames(1);
    EXPECT_EQ(PhaseOf(3), TouchPhase::Began);
    Frames(1);
    EXPECT_EQ(PhaseOf(3), TouchPhase::Stationary);
    // Two moves in one gap merge into one Moved with the whole delta.
    InputInjector::FingerMove(3, {15, 10});
    InputInjector::FingerMove(3, {20, 30});
    Frames(1);
    EXPECT_EQ(PhaseOf(3), TouchPhase::Moved);
    // GetTouch takes an index, not a finger id: finger 3 is the only touch, so it sits at 0.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{20, 30}));
    // The delta runs from the last sampled position (10, 10) to (20, 30); the stop at (15, 10)
    // leaves no trace.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{10, 20}));
    Frames(1);
    EXPECT_EQ(PhaseOf(3), TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{0, 0}));
    InputInjector::FingerCancel(3);
    Frames(1);
    EXPECT_EQ(PhaseOf(3), TouchPhase::Canceled);
    // A cancelled finger also releases the pointer, just as a lifted one does.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, ASecondChangeOfAFingerWaitsForTheNextFrameAndKeepsOrder) {
    // down, move, up, and finger 1 down, all in one gap: one change per finger and frame, and
    // finger 1 (queued after the wait) comes after.
    InputInjector::FingerDown(0, {0, 0});
    InputInjector::FingerMove(0, {50, 0});
    InputInjector::FingerUp(0);
    InputInjector::FingerDown(1, {9, 9});
    Frames(1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    // Finger 1 is not down yet, although it is a different finger: its event stands behind the
    // waiting ones of finger 0, and events are not reordered.
    EXPECT_EQ(Input::TouchCount(), 1);
    Frames(1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Moved);
    EXPECT_EQ(Input::MousePosition().x, 50);
    Frames(1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Finger 1 would take the pointer in the frame it was released: it waits one more frame.
    EXPECT_EQ(Input::TouchCount(), 1);
    Frames(1);
    EXPECT_EQ(PhaseOf(1), TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(InputInjector::PendingCount(), 0);
}

TEST_F(InputTest, PointerFollowsThePrimaryFingerOnly) {
    InputInjector::FingerDown(0, {10, 10});
    Frames(1);
    InputInjector::FingerDown(1, {500, 500});
    InputInjector::FingerMove(1, {600, 600});
    // The down and the move of finger 1 were queued together, so they need a frame each.
    Frames(2);
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::MousePosition(), (engine::Vector3{10, 10, 0}));
    InputInjector::FingerUp(0);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    InputInjector::FingerMove(1, {700, 700});
    Frames(1);
    // The second finger does not take the pointer over.
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), (engine::Vector3{10, 10, 0}));
    InputInjector::FingerUp(1);
    // One frame shows finger 1 as Ended and the next drops it, so the new touch below starts with
    // no finger down.
    Frames(2);
    InputInjector::FingerDown(1, {1, 2});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));  // a finger alone becomes the primary one
    EXPECT_EQ(Input::MousePosition(), (engine::Vector3{1, 2, 0}));
}

TEST_F(InputTest, MouseDrivesThePointerWithoutTouches) {
    InputInjector::MouseDown(0, {30, 40});
    // As with a finger, press and release in one gap are spread over two frames. The pointer ends
    // where the button was released.
    InputInjector::MouseUp(0, {35, 40});
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), (engine::Vector3{35, 40, 0}));
}

// The second finger is dropped rather than counted, while the first works as usual.
TEST_F(InputTest, MultiTouchOffIgnoresFurtherFingers) {
    Input::multiTouchEnabled = false;
    InputInjector::FingerDown(0, {1, 1});
    InputInjector::FingerDown(1, {2, 2});
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(InputTest, BackKeyPressedThenReleasedNextFrame) {
    // A single call supplies both the press and the release, and the key is reported as Escape.
    InputInjector::PressBack();
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, MotionAndOrientationApplyAtTheNextSampling) {
    EXPECT_EQ(Input::Acceleration(), (engine::Vector3{0, 0, -1}));
    EXPECT_EQ(Input::Orientation(), engine::DeviceOrientation::Portrait);
    InputInjector::SetAcceleration({0.5f, -1, 0});
    InputInjector::SetOrientation(engine::DeviceOrientation::LandscapeLeft);
    // The setter has run but no frame has, so the old value must still be read. This keeps input
    // constant within a frame.
    EXPECT_EQ(Input::Acceleration(), (engine::Vector3{0, 0, -1}));
    Frames(1);
    EXPECT_EQ(Input::Acceleration(), (engine::Vector3{0.5f, -1, 0}));
    EXPECT_EQ(Input::Orientation(), engine::DeviceOrientation::LandscapeLeft);
}

TEST_F(InputTest, EachRuntimeStartsClean) {
    InputInjector::FingerDown(0, {1, 1});
    Frames(1);
    // The old runtime is destroyed before the new one is built; assigning directly would have both
    // alive for a moment. Finger 0 is deliberately never lifted, so any touch left over from the
    // first runtime would show up below.
    runtime.reset();
    runtime = std::make_unique<engine::Runtime>();
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

}  // namespace
