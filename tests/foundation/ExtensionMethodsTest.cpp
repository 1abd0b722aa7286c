/*
 * Tests small helpers for objects, delayed actions, angles, enums, number ranges and tweens,
 * together with a few components built around them. Tests that need objects use a fixture with a
 * loaded scene and a fixed frame length, so a delay in seconds can be counted in frames. Helpers
 * that only calculate are tested without an engine. Some tests change global state such as the
 * screen size or the device values, and put it back before they end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "foundation/helpers/AndroidVersion.h"
#include "foundation/helpers/ExtensionMethods.h"
#include "foundation/helpers/RunEventWithDelay.h"
#include "foundation/helpers/SetCameraSize.h"
#include "tests/support/EngineFixture.h"

namespace {

enum class Shade { Blue = 7, Red = 2, Green = 5 };  // declared out of numeric order

}  // namespace

// Has to stand at global scope, so the unnamed namespace is closed around it. Shade remains
// visible here because the file's unnamed namespace is open to the rest of the file.
ZERBIN_ENUM_NAMES(Shade, {"Blue", Shade::Blue}, {"Red", Shade::Red}, {"Green", Shade::Green})

namespace {

class Actor : public engine::Component {
    ZERBIN_COMPONENT(Actor)
};

class ExtensionMethodsTest : public testsupport::EngineTest {
protected:
    Actor* actor = nullptr;
    engine::GameObject* a = nullptr;
    engine::GameObject* b = nullptr;
    // A frame lasts 0.25 s, so a delay of 0.5 s takes two frames at normal time scale. Tests that
    // need finer steps set their own frame length.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Loop::SetFrameLength(0.25);
        LoadScene("Extensions", [this](engine::Scene& s) {
            actor = s.CreateObject("actor")->AddComponent<Actor>();
            a = s.CreateObject("a");
            b = s.CreateObject("b");
        });
        Frames(1);
    }
};

TEST_F(ExtensionMethodsTest, ReplaceWithDeactivatesThenActivates) {
    struct Case {
        bool aActive, bActive, same;
    };
    // The cases cover the four combinations of active states, plus an object replaced by itself.
    // That last kind must end up active, which only works if deactivating comes before activating.
    for (Case c : {Case{true, false, false}, Case{false, true, false}, Case{true, true, false},
                   Case{false, false, false}, Case{true, false, true}, Case{false, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.aActive << c.bActive << c.same);
        a->SetActive(c.aActive);
        b->SetActive(c.bActive);
        engine::GameObject* other = c.same ? a : b;
        ExtensionMethods::ReplaceWith(a, other);
        EXPECT_TRUE(other->ActiveSelf());
        if (!c.same) {
            EXPECT_FALSE(a->ActiveSelf());
        }
    }
}

// The reference is made while the object is alive and goes missing when it is destroyed. Both
// arguments must be checked before anything is changed, or `a` would already be inactive when the
// error is thrown.
TEST_F(ExtensionMethodsTest, ReplaceWithAMissingObjectTouchesNothing) {
    engine::Ref<engine::GameObject> gone = b;
    engine::Destroy(b);
    EXPECT_THROW(ExtensionMethods::ReplaceWith(a, gone), engine::MissingReferenceError);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_THROW(ExtensionMethods::ReplaceWith(nullptr, a), engine::MissingReferenceError);
}

// A delay of zero still waits for the next frame, and the action runs once.
TEST_F(ExtensionMethodsTest, WaitAndDoNeverRunsInsideTheCall) {
    int ran = 0;
    ExtensionMethods::WaitAndDo(actor, 0, [&] { ++ran; });
    EXPECT_EQ(ran, 0);
    Frames(1);
    EXPECT_EQ(ran, 1);
    Frames(3);
    EXPECT_EQ(ran, 1);
}

TEST_F(ExtensionMethodsTest, WaitAndDoFollowsGameTime) {
    int ran = 0;
    engine::Time::timeScale = 0;
    ExtensionMethods::WaitAndDo(actor, 0.5f, [&] { ++ran; });
    // Five seconds of real time pass here, ten times the delay, but no game time.
    Frames(20);
    EXPECT_EQ(ran, 0);
    engine::Time::timeScale = 0.5f;  // 0.125 s of game time per frame
    // Three frames give 0.375 s, still short of 0.5 s; the fourth reaches it exactly.
    Frames(3);
    EXPECT_EQ(ran, 0);
    Frames(1);
    EXPECT_EQ(ran, 1);
}

// The wait is cut off halfway, after one of its two frames, and five more frames show that it does
// not come back. Switching the owner off and on again does not resume it.
TEST_F(ExtensionMethodsTest, WaitAndDoDiesWithItsOwner) {
    struct Case {
        const char* name;
        std::function<void(Actor&, const engine::RoutineHandle&)> interfere;
    };
    // The cases share one actor, so the one that destroys it has to come last.
    const std::vector<Case> cases = {
        {"deactivated and activated again",
         [](Actor& o, const engine::RoutineHandle&) {
             o.GameObject().SetActive(false);
             o.GameObject().SetActive(true);
         }},
        {"stopped on its owner", [](Actor& o, const engine::RoutineHandle& h) { o.StopCoroutine(h); }},
        {"object destroyed", [](Actor& o, const engine::RoutineHandle&) { engine::Destroy(&o.GameObject()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int ran = 0;
        auto handle = ExtensionMethods::WaitAndDo(actor, 0.5f, [&] { ++ran; });
        Frames(1);
        c.interfere(*actor, handle);
        Frames(5);
        EXPECT_EQ(ran, 0);
    }
}

// The pending action belongs to an object of the old scene and is dropped with it, although more
// than the delay passes afterwards.
TEST_F(ExtensionMethodsTest, WaitAndDoSceneChangeDropsTheAction) {
    int ran = 0;
    ExtensionMethods::WaitAndDo(actor, 0.5f, [&] { ++ran; });
    engine::SceneManager::RegisterSceneBuilder("ExtensionsNext", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("ExtensionsNext");
    Frames(5);
    EXPECT_EQ(ran, 0);
}

// A null owner or an empty action is refused with an exception. An owner that existed and has been
// destroyed is treated more mildly: one error is logged and the returned handle is not running.
// The capture has to exist before that call to count the error.
TEST_F(ExtensionMethodsTest, WaitAndDoRefusesMissingArguments) {
    EXPECT_THROW(ExtensionMethods::WaitAndDo(nullptr, 1, [] {}), std::invalid_argument);
    EXPECT_THROW(ExtensionMethods::WaitAndDo(actor, 1, {}), std::invalid_argument);
    engine::Ref<engine::Component> gone = actor;
    engine::Destroy(actor);
    engine::LogCapture log;
    int ran = 0;
    EXPECT_FALSE(ExtensionMethods::WaitAndDo(gone, 0, [&] { ++ran; }).Running());
    Frames(2);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(ExtensionMethodsTest, WaitAndDoEndOfFrameRunsAtTheEndOfTheFrame) {
    int ran = 0;
    ExtensionMethods::WaitAndDoEndOfFrame(actor, [&] { ++ran; });
    EXPECT_EQ(ran, 0);
    Frames(1);
    EXPECT_EQ(ran, 1);
}

// Both ends of the range are kept apart: positive multiples of 360 give 360, while zero and
// negative multiples give 0. Other values wrap, as 725 - 720 = 5 and -30 + 360 = 330. The tiny
// negative value gives 360 because the sum rounds to it in a float. Infinities go to the nearer
// end and NaN stays NaN.
TEST(ExtensionMethodsAngles, ClampAngle0360) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<std::pair<float, float>> cases = {
        {-30, 330},      {720, 360}, {360, 360},   {0, 0},           {-360, 0},       {-720, 0},
        {361, 1},        {725, 5},   {-1e-6f, 360}, {1e30f, 120}, {-1e30f, 240},
        {inf, 360},      {-inf, 0},  {123.5f, 123.5f},
    };
    for (auto [in, out] : cases) {
        SCOPED_TRACE(in);
        float r = ExtensionMethods::ClampAngle0360(in);
        EXPECT_EQ(r, out);
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 360);
        // A comparison treats -0 and 0 as equal, so the sign is checked on its own. A plain
        // remainder of -360 would give -0.
        EXPECT_FALSE(std::signbit(r));
    }
    EXPECT_TRUE(std::isnan(ExtensionMethods::ClampAngle0360(std::nanf(""))));
}

// Here too each end keeps its sign: 540 gives 180 and -540 gives -180. Values beyond an end wrap
// to the other side, as 190 - 360 = -170.
TEST(ExtensionMethodsAngles, ClampAngle_180) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<std::pair<float, float>> cases = {
        {190, -170}, {-180, -180}, {540, 180}, {180, 180},  {-540, -180}, {-190, 170}, {360, 0},
        {-360, 0},   {720, 0},     {181, -179}, {inf, 180}, {-inf, -180}, {1e30f, 120},
        {-90, -90},
    };
    for (auto [in, out] : cases) {
        SCOPED_TRACE(in);
        float r = ExtensionMethods::ClampAngle_180(in);
        EXPECT_EQ(r, out);
        EXPECT_GE(r, -180);
        EXPECT_LE(r, 180);
    }
    EXPECT_TRUE(std::isnan(ExtensionMethods::ClampAngle_180(std::nanf(""))));
}

// The numeric order is Red 2, Green 5, Blue 7, and both directions wrap at the ends. The value 3
// lies within that range but names no enumerator, so it is refused and not moved to a neighbour.
TEST(ExtensionMethodsValues, NextAndPreviousWrapInNumericOrder) {
    EXPECT_EQ(ExtensionMethods::Next(Shade::Red), Shade::Green);
    EXPECT_EQ(ExtensionMethods::Next(Shade::Green), Shade::Blue);
    EXPECT_EQ(ExtensionMethods::Next(Shade::Blue), Shade::Red);
    EXPECT_EQ(ExtensionMethods::Previous(Shade::Red), Shade::Blue);
    EXPECT_EQ(ExtensionMethods::Previous(Shade::Blue), Shade::Green);
    EXPECT_THROW(ExtensionMethods::Next(static_cast<Shade>(3)), std::invalid_argument);
    EXPECT_THROW(ExtensionMethods::Previous(static_cast<Shade>(3)), std::invalid_argument);
}

TEST(ExtensionMethodsValues, SetReplacesOnlyGivenComponents) {
    const engine::Vector3 v{1, 2, 3};
    // An empty argument keeps the component, and so does one left out at the end: z stays 3. The
    // input is constant and the result is a new vector.
    engine::Vector3 r = ExtensionMethods::Set(v, {}, 9.0f);
    EXPECT_EQ(r.x, 1);
    EXPECT_EQ(r.y, 9);
    EXPECT_EQ(r.z, 3);
    // Sets z to 0 whatever it was before, while y is kept.
    r = ExtensionMethods::SetNoDepth(v, 5.0f);
    EXPECT_EQ(r.x, 5);
    EXPECT_EQ(r.y, 2);
    EXPECT_EQ(r.z, 0);
    EXPECT_EQ(ExtensionMethods::Set(engine::Color(1, 1, 1, 1), {}, {}, {}, 0.5f), engine::Color(1, 1, 1, 0.5f));
}

// Map carries the relative position over: 5 is half of 0 to 10, which gives 150 between 100 and
// 200. The inverse runs from the far end, so 2 gives 100 - 20 = 80. The clamped forms stop at the
// ends of the target range.
TEST(ExtensionMethodsValues, MappingsAndClamps) {
    EXPECT_FLOAT_EQ(ExtensionMethods::Map(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(ExtensionMethods::MapClamped(20, 0, 10, 100, 200), 200);
    EXPECT_FLOAT_EQ(ExtensionMethods::MapClamped(-5, 0, 10, 100, 200), 100);
    EXPECT_FLOAT_EQ(ExtensionMethods::MapInverse(2, 0, 10, 0, 100), 80);
    EXPECT_FLOAT_EQ(ExtensionMethods::MapClampedInverse(20, 0, 10, 0, 100), 0);
}

// The listener is removed by the first raise, so the value 2 does not reach it.
TEST(ExtensionMethodsValues, AddListenerOnceAnswersOneRaise) {
    engine::Event<int> ev;
    std::vector<int> seen;
    ExtensionMethods::AddListenerOnce(ev, [&](int v) { seen.push_back(v); });
    ev.Invoke(1);
    ev.Invoke(2);
    EXPECT_EQ(seen, std::vector<int>{1});
}

// Enables `object` from inside a frame's Update, as content callbacks do.
class Enabler : public engine::Component {
    ZERBIN_COMPONENT(Enabler)
public:
    // The object to enable in the next Update; null means there is nothing to do.
    engine::GameObject* target = nullptr;
    void Update() override {
        // The pointer is cleared before the object is activated, so later frames do not enable it
        // again.
        if (target) std::exchange(target, nullptr)->SetActive(true);
    }
};

// The helper builds its objects inactive so that the private fields are set before the first
// enabling starts a wait. The listener stays attached when the object is switched off, so the
// counters add up over several enablings.
TEST_F(ExtensionMethodsTest, RunEventWithDelayRaisesAfterEachEnabling) {
    auto make = [](const char* name, bool endOfFrame, float waitTime, int& raised) {
        engine::GameObject* o = engine::SceneManager::ActiveScene().CreateObject(name);
        o->SetActive(false);
        auto* c = o->AddComponent<RunEventWithDelay>();
        *static_cast<bool*>(engine::FindField(*c, "_endOfFrame").field) = endOfFrame;
        *static_cast<float*>(engine::FindField(*c, "_waitTime").field) = waitTime;
        c->newEvent.Add([&raised] { ++raised; });
        return o;
    };
    int atEnd = 0, timed = 0;
    // The wait time of 5 has no effect here because the end of the frame is chosen instead.
    engine::GameObject* endObject = make("end", true, 5, atEnd);
    engine::GameObject* timedObject = make("timed", false, 0.5f, timed);
    auto* enabler = a->AddComponent<Enabler>();
    enabler->target = endObject;
    Frames(1);
    EXPECT_EQ(atEnd, 1);  // the end of the frame in which it was enabled

    timedObject->SetActive(true);
    Frames(1);
    timedObject->SetActive(false);  // stops the wait
    timedObject->SetActive(true);   // and starts a new one
    // The stopped wait would have reached 0.5 s in this frame, but the new one has only 0.25 s
    // behind it. The frame after that completes it.
    Frames(1);
    EXPECT_EQ(timed, 0);
    Frames(1);
    EXPECT_EQ(timed, 1);
    endObject->SetActive(false);
    endObject->SetActive(true);
    Frames(1);
    EXPECT_EQ(atEnd, 2);
}

TEST_F(ExtensionMethodsTest, SetCameraSizeFitsTallScreens) {
    struct Case {
        int width, height;
        float expected;
    };
    const int savedW = engine::Screen::width, savedH = engine::Screen::height;
    // The size follows height / width * 2.8125 on the tallest screen: 2340 / 1080 * 2.8125 =
    // 6.09375. At 1920 / 1080 the same formula gives exactly 5. At 1800 / 1000 it would give
    // 5.0625, yet 5 is expected, so a slightly taller screen does not change the size.
    for (Case c : {Case{1080, 1920, 5}, Case{1080, 2340, 2340.0f / 1080.0f * 2.8125f}, Case{1000, 1800, 5}}) {
        SCOPED_TRACE(c.height);
        engine::Screen::width = c.width;
        engine::Screen::height = c.height;
        // Set to a different value in each pass, so that the 60 read later must come from the
        // component.
        engine::Time::targetFrameRate = -1;
        engine::GameObject* o = engine::SceneManager::ActiveScene().CreateObject("camera");
        // Both components are in place before the object is activated, so the camera is there when
        // the size is set.
        o->SetActive(false);
        auto* camera = o->AddComponent<engine::Camera>();
        o->AddComponent<SetCameraSize>();
        o->SetActive(true);
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.expected);
        EXPECT_EQ(engine::Time::targetFrameRate, 60);
    }
    EXPECT_NEAR(2340.0f / 1080.0f * 2.8125f, 6.09f, 0.01f);
    engine::Screen::width = savedW;
    engine::Screen::height = savedH;
}

// The first read is kept, so the later change to 29 is not seen. The test relies on nothing having
// read the version before it.
TEST_F(ExtensionMethodsTest, AndroidVersionIsReadOnce) {
    platform::JavaClass::SetStatic("android.os.Build$VERSION", "SDK_INT", 33);
    EXPECT_EQ(AndroidVersion::SdkInt(), 33);
    platform::JavaClass::SetStatic("android.os.Build$VERSION", "SDK_INT", 29);
    EXPECT_EQ(AndroidVersion::SdkInt(), 33);
    platform::JavaClass::ResetDevice();
}

}  // namespace

namespace {

TEST_F(ExtensionMethodsTest, DoHitWobblesOutAndBack) {
    engine::Loop::SetFrameLength(0.05);
    engine::Transform& t = a->Transform();
    ExtensionMethods::DoHit(t, 1);
    engine::Loop::RunFor(0.5);
    // Halfway through, the rotation is at its furthest: 330 is -30 degrees, since these angles are
    // read as 0 to 360.
    EXPECT_NEAR(t.EulerAngles().z, 330, 0.01);
    engine::Loop::RunFor(0.3);
    EXPECT_GT(std::fabs(ExtensionMethods::ClampAngle_180(t.EulerAngles().z)), 0.5f);  // still on its way back
    engine::Loop::RunFor(0.3);
    // 1.1 s have passed, so the movement is over. The angle is brought into -180 to 180 first,
    // because a tiny negative rest would otherwise read as almost 360.
    EXPECT_NEAR(ExtensionMethods::ClampAngle_180(t.EulerAngles().z), 0, 0.01);
    EXPECT_FALSE(engine::IsTweening(t));
}

TEST_F(ExtensionMethodsTest, DOAnchorPosPathMovesTheAnchoredPosition) {
    auto* rect = a->AddComponent<engine::RectTransform>();
    engine::Loop::SetFrameLength(0.1);
    ExtensionMethods::DOAnchorPosPath(*rect, {{10, 0, 0}, {10, 10, 0}}, 1).SetEase(engine::Ease::Linear);
    // Runs for twice the duration, so the position checked is the resting place at the last point
    // of the path.
    engine::Loop::RunFor(2);
    EXPECT_NEAR(rect->AnchoredPosition().x, 10, 1e-4);
    EXPECT_NEAR(rect->AnchoredPosition().y, 10, 1e-4);
}

}  // namespace
