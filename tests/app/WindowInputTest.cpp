// Mouse and keyboard as the phone's touches, motion and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/window/InputMapper.h"
#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

namespace {

using app::window::InputMapper;
using app::window::Key;
using engine::Input;
using engine::Vector2;

// Sends mouse and key events to an InputMapper and checks what the game then reads from
// engine::Input: touches, buttons, keys, orientation and acceleration. Events are sent between
// frames; Frame then lets the mapper advance held keys before it steps the engine, so that same
// step picks up the result. An ended touch shows for one frame with phase Ended and is gone in the
// next, which is why tests run an extra Frame before counting or pressing again. The fixture is
// new for each test, so no held key or block carries over in the mapper.
class WindowInputTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Empty", [](engine::Scene&) {});
    }
    // Runs a frame the way the window does: held keys first, then the engine.
    void Frame(double seconds = 1.0 / 60) {
        mapper.Frame(seconds);
        engine::Loop::Step(seconds);
    }
    float FingerDistance() const {
        return Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
    }
    InputMapper mapper;
};

TEST_F(WindowInputTest, LeftButtonIsFingerZeroInBottomUpScreenPixels) {
    mapper.MouseDown(0, {100, 1820});  // the window counts from the top
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 100}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    mapper.MouseMove({5000, -50});  // outside the screen: clamped to its edge
    Frame();
    // x stops at 1080, and y -50 stops at the top edge, which is 1920 once flipped.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{1080, 1920}));
    mapper.MouseUp(0, {5000, -50});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(WindowInputTest, RightButtonDragPinchesAndTurnsAboutThePressPoint) {
    mapper.MouseDown(2, {540, 960});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_NEAR(FingerDistance(), 2 * InputMapper::GESTURE_HALF_SPAN, 0.01f);
    Vector2 centre = (Input::GetTouch(0).position + Input::GetTouch(1).position) * 0.5f;
    EXPECT_EQ(centre, (Vector2{540, 960}));

    mapper.MouseMove({540 + 80, 960});  // away from the press point: the fingers spread
    Frame();
    EXPECT_NEAR(FingerDistance(), 2 * (InputMapper::GESTURE_HALF_SPAN + 80), 0.01f);
    // The fingers start H = GESTURE_HALF_SPAN to either side of the press point, and the drag is
    // added to finger 0's offset. Here that gives (H - H, 200) = (0, 200), since 200 up in the
    // window is +200 in the engine, and finger 1 mirrors it at (0, -200).
    mapper.MouseMove({540 - InputMapper::GESTURE_HALF_SPAN, 960 - 200});
    Frame();  // circled round: finger 0 is now straight above the centre
    EXPECT_NEAR(Input::GetTouch(0).position.x, 540, 0.01f);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 960 + 200, 0.01f);
    EXPECT_NEAR(Input::GetTouch(1).position.y, 960 - 200, 0.01f);

    // This press is never released, so the count of zero at the end also shows that it was dropped
    // and not held back until the gesture finished.
    mapper.MouseDown(0, {10, 10});  // no third finger while the gesture runs
    mapper.MouseUp(2, {0, 0});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, engine::TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(WindowInputTest, HeldKeysPinchAndTurnTwoFingersAboutThePointer) {
    mapper.MouseMove({300, 900});
    mapper.KeyDown(Key::PinchOut);
    Frame(0.5);
    ASSERT_EQ(Input::TouchCount(), 2);
    Frame(0.5);
    float spread = FingerDistance();
    EXPECT_GT(spread, 2 * InputMapper::GESTURE_HALF_SPAN * 1.2f);
    mapper.KeyUp(Key::PinchOut);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    Frame();

    mapper.KeyDown(Key::TurnLeft);
    Frame();
    for (int i = 0; i < 60; ++i) Frame();  // about 90 degrees counter-clockwise
    Vector2 d = Input::GetTouch(0).position - Input::GetTouch(1).position;
    EXPECT_NEAR(d.x, 0, 8);
    EXPECT_GT(d.y, 0);
    EXPECT_NEAR(d.Magnitude(), 2 * InputMapper::GESTURE_HALF_SPAN, 0.5f);
    mapper.ReleaseAll();
    Frame();
    EXPECT_EQ(Input::GetTouch(1).phase, engine::TouchPhase::Ended);
}

TEST_F(WindowInputTest, KeysForBackOrientationTiltAndShake) {
    mapper.KeyDown(Key::Back);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
    mapper.KeyUp(Key::Back);

    struct { Key key; engine::DeviceOrientation o; } turns[] = {
        {Key::LandscapeLeft, engine::DeviceOrientation::LandscapeLeft},
        {Key::UpsideDown, engine::DeviceOrientation::PortraitUpsideDown},
        {Key::LandscapeRight, engine::DeviceOrientation::LandscapeRight},
        {Key::Portrait, engine::DeviceOrientation::Portrait},
    };
    // The key is released before the frame runs, so the orientation has to be kept from the press.
    // The table ends on Portrait, which leaves the phone upright for the tilt checks.
    for (auto t : turns) {
        mapper.KeyDown(t.key);
        mapper.KeyUp(t.key);
        Frame();
        EXPECT_EQ(Input::Orientation(), t.o);
    }

    mapper.KeyDown(Key::TiltRight);
    mapper.KeyDown(Key::TiltUp);
    Frame();
    engine::Vector3 g = Input::Acceleration();
    EXPECT_FLOAT_EQ(g.x, InputMapper::TILT_G);
    EXPECT_FLOAT_EQ(g.y, InputMapper::TILT_G);
    // Tilting turns gravity and does not add to it: with x and y both at TILT_G, z shrinks to
    // about sqrt(1 - 2 * TILT_G * TILT_G) in size.
    EXPECT_NEAR(g.Magnitude(), 1, 1e-4f);

    // The press starts a timed burst: the key is not released here, yet the shake must be over
    // within the 50 frames of both loops. Its peak is exactly SHAKE_G although TiltRight is held,
    // so the tilt is not added on top.
    mapper.KeyDown(Key::Shake);
    float strongest = 0;
    for (int i = 0; i < 20; ++i) {
        Frame();
        strongest = std::max(strongest, std::fabs(Input::Acceleration().x));
    }
    EXPECT_FLOAT_EQ(strongest, InputMapper::SHAKE_G);
    for (int i = 0; i < 30; ++i) Frame();  // the shake ends; the tilt is still held
    EXPECT_FLOAT_EQ(Input::Acceleration().x, InputMapper::TILT_G);
    mapper.KeyUp(Key::TiltRight);
    mapper.KeyUp(Key::TiltUp);
    Frame();
    EXPECT_EQ(Input::Acceleration(), (engine::Vector3{0, 0, -1}));
}

TEST_F(WindowInputTest, PressesDoNotReachTheGameUnderAFullScreenAd) {
    mapper.MouseDown(0, {500, 500});
    mapper.SetBlocked(true);
    mapper.MouseMove({600, 500});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);  // a finger already down keeps moving and lifts
    mapper.MouseUp(0, {600, 500});
    Frame();
    Frame();
    mapper.MouseDown(0, {500, 500});
    mapper.KeyDown(Key::PinchIn);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    // Both are let go while still blocked, so the press after unblocking is a new one and the
    // single touch can only come from it.
    mapper.MouseUp(0, {500, 500});
    mapper.KeyUp(Key::PinchIn);
    mapper.SetBlocked(false);
    mapper.MouseDown(0, {500, 500});
    Frame();
    EXPECT_EQ(Input::TouchCount(), 1);
}

}  // namespace
