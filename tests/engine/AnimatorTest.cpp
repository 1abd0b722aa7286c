/*
 * Drives an Animator through two fixture controllers and checks playing by name, timing,
 * controller swaps and animation events. The fixture puts the Animator and an EventProbe on one
 * scene object, so events fired by clips reach the probe by method name and are kept there in
 * order. Tests start a state with Play, let time pass in 0.1 s frames with RunSeconds, and then
 * read the normalized time, the state name or the probe's calls. Time scale and frame length are
 * engine-wide, so the order of these steps matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "tests/engine/SpriteTestSupport.h"

using engine::Animator;
using engine::AnimatorController;

namespace {

// Receives the fixture controller's animation events.
class EventProbe : public engine::Component {
    ZERBIN_COMPONENT(EventProbe)
public:
    std::vector<std::string> calls;
    int count = 0;
    // When set, the Blink handler plays this state from inside the event, which lets a test change
    // state in the middle of a pass. Left empty, the handler just records.
    std::string playOnBlink;
    // Events find their handler by the string given here, so it must match the name in the
    // fixture's clips. Count takes the event's int and adds it to the recorded name, so a call
    // with 10 is kept as Count10.
    void Methods(engine::MethodVisitor& m) override {
        m("Blink", [this] {
            calls.push_back("Blink");
            if (!playOnBlink.empty()) GameObject().GetComponent<Animator>()->Play(playOnBlink);
        });
        m("Count", std::function<void(int)>([this](int n) {
              calls.push_back("Count" + std::to_string(n));
              count += n;
          }));
    }
};
ZERBIN_REGISTER_COMPONENT(EventProbe)

class AnimatorTest : public testsupport::FixtureContentTest {
protected:
    void SetUp() override {
        FixtureContentTest::SetUp();
        standard = AnimatorController::LoadAsset("lily_standard");
        idle = AnimatorController::LoadAsset("lily_idle");
        // The two pointers filled in here do not own their components. They are good while this
        // scene is loaded and the objects exist, so a test that loads another scene must look its
        // animator up again.
        LoadScene("Stage", [this](engine::Scene& s) {
            auto* lily = s.CreateObject("Lily");
            animator = lily->AddComponent<Animator>();
            animator->SetRuntimeAnimatorController(standard);
            probe = lily->AddComponent<EventProbe>();
        });
    }
    // Frames of exactly 0.1 s game time make the arithmetic readable.
    void RunSeconds(double seconds) {
        engine::Loop::SetFrameLength(0.1);
        // Half a frame is added before the cut to int because the division can land just below a
        // whole number: 0.3 / 0.1 gives slightly less than 3 and would run two frames instead of
        // three.
        Frames(static_cast<int>(seconds / 0.1 + 0.5));
    }
    float Normalized(int layer = 0) { return animator->GetCurrentAnimatorStateInfo(layer).normalizedTime; }

    std::shared_ptr<AnimatorController> standard, idle;
    Animator* animator = nullptr;
    EventProbe* probe = nullptr;
};

TEST_F(AnimatorTest, ClipListKeepsEveryClipInOrderWithRepeatedNames) {
    const auto& clips = standard->AnimationClips();
    ASSERT_EQ(clips.size(), 5u);
    std::vector<std::pair<std::string, float>> seen;
    for (const auto& c : clips) seen.emplace_back(c.name, c.length);
    // Two clips share the name lily_happy with lengths 1.2345 and 0.8, so a list keyed by name
    // would lose one of them.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, float>>{
                        {"lily_idle", 2.0f}, {"lily_happy", 1.2345f}, {"lily_happy", 0.8f}, {"lily_sad", 3.0f},
                        {"face_neutral", 1.0f}}));
    EXPECT_EQ(animator->RuntimeAnimatorController(), standard);
}

TEST_F(AnimatorTest, PlaysStatesByNameOnAnyLayerOrAGivenOne) {
    EXPECT_EQ(animator->CurrentStateName(0), "lily_idle");  // default states of both layers
    EXPECT_EQ(animator->CurrentStateName(1), "face_neutral");

    EXPECT_TRUE(animator->Play("lily_sad"));
    EXPECT_EQ(animator->CurrentStateName(0), "lily_sad");
    EXPECT_TRUE(animator->IsPlaying("lily_sad"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 3.0f);

    // A layer number limits the search to that layer, while -1 searches them all. The same name
    // therefore fails on layer 0 and is found with -1 on layer 1.
    EXPECT_FALSE(animator->Play("face_neutral", 0));  // not on the base layer
    EXPECT_TRUE(animator->Play("face_neutral", -1));

    engine::LogCapture log;
    EXPECT_FALSE(animator->Play("Lily_sad"));  // names are exact
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Lily_sad"));
    EXPECT_FALSE(animator->Play(""));  // no named state: the current one keeps playing
    EXPECT_EQ(animator->CurrentStateName(0), "lily_sad");
}

TEST_F(AnimatorTest, NormalizedTimeAdvancesWithGameTimeAndSpeed) {
    animator->Play("lily_sad", -1, 0);
    RunSeconds(1.5);
    // 1.5 s of a 3 s clip is 0.5. At speed 2 the next 0.3 s count as 0.6 s, which adds 0.2 and
    // gives the 0.7 below.
    EXPECT_NEAR(Normalized(), 0.5f, 1e-4);
    animator->SetSpeed(2);
    RunSeconds(0.3);
    EXPECT_NEAR(Normalized(), 0.7f, 1e-4);
    // Playing the state that already plays keeps its time unless a time is given.
    animator->Play("lily_sad");
    EXPECT_NEAR(Normalized(), 0.7f, 1e-4);
    animator->Play("lily_sad", -1, 0.25f);
    EXPECT_NEAR(Normalized(), 0.25f, 1e-4);
}

TEST_F(AnimatorTest, SpeedMinusOneFromTheEndPlaysBackwards) {
    animator->SetSpeed(-1);
    // Normalized time 1 is the end of the clip. Starting at 0 with a negative speed would leave
    // nothing to play back.
    animator->Play("lily_sad", -1, 1);
    EXPECT_FLOAT_EQ(Normalized(), 1.0f);
    RunSeconds(1.5);
    EXPECT_NEAR(Normalized(), 0.5f, 1e-4);
}

TEST_F(AnimatorTest, StandsStillAtTimeScaleZeroAndWhileDisabled) {
    animator->Play("lily_sad", -1, 0);
    RunSeconds(0.6);
    // 0.6 s of the 3 s clip makes this 0.2. The 2 s at time scale zero and the 1 s while disabled
    // must add nothing to it.
    float before = Normalized();
    engine::Time::timeScale = 0;
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Normalized(), before);
    engine::Time::timeScale = 1;
    animator->SetEnabled(false);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Normalized(), before);
    EXPECT_EQ(animator->CurrentStateName(), "lily_sad");  // switching off keeps the pose
    animator->SetEnabled(true);
    RunSeconds(0.3);
    // The 0.3 s after switching back on add 0.3 / 3 = 0.1, so the time spent disabled is not
    // caught up.
    EXPECT_NEAR(Normalized(), before + 0.1f, 1e-4);
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunAtTimeScaleZero) {
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    animator->Play("lily_sad", -1, 0);
    engine::Time::timeScale = 0;
    RunSeconds(1.5);
    EXPECT_NEAR(Normalized(), 0.5f, 1e-3);
}

TEST_F(AnimatorTest, SwappingTheControllerRestartsItsDefaultStateButTheSameOneKeepsPlaying) {
    animator->Play("lily_sad");
    // Setting the controller that is already in place must not restart it, or the state would fall
    // back to the default lily_idle.
    animator->SetRuntimeAnimatorController(standard);
    EXPECT_EQ(animator->CurrentStateName(), "lily_sad");
    animator->SetRuntimeAnimatorController(idle);
    EXPECT_EQ(animator->CurrentStateName(), "lily_walk");
    EXPECT_EQ(animator->LayerCount(), 1);
    EXPECT_FALSE(animator->Play("lily_sad"));  // belongs to the other controller
    EXPECT_TRUE(animator->Play("lily_clapping"));
    // With no controller there is no state, and the name is empty rather than the last one played.
    animator->SetRuntimeAnimatorController(nullptr);
    EXPECT_EQ(animator->CurrentStateName(), "");
}

TEST_F(AnimatorTest, EventsFireOncePerPassAndLoopingClipsRepeatThem) {
    animator->Play("lily_idle", -1, 0);  // loops every 2 s, blinks at 0.5 s
    // The blinks fall at 0.5, 2.5 and 4.5 s, so 4.6 s covers three passes of that point and stops
    // short of a fourth.
    RunSeconds(4.6);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Blink", "Blink", "Blink"}));

    probe->calls.clear();
    animator->Play("lily_happy", -1, 0);  // events at 0 and 1; then goes on to lily_idle
    // The event at 0 counts as passed when the state starts there. 1.3 s also runs past the clip's
    // end at 1.2345 s.
    RunSeconds(1.3);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Count1", "Count10"}));
    EXPECT_EQ(animator->CurrentStateName(), "lily_idle");
    // The 0.0655 s left over after lily_happy must be carried into lily_idle. Multiplying by its
    // length of 2 s turns the normalized time back into seconds.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime * 2, 1.3f - 1.2345f, 1e-3);
}

TEST_F(AnimatorTest, EventsFireBackwardsWhenPlayingBackwards) {
    animator->SetSpeed(-1);
    animator->Play("lily_happy", -1, 1);
    // Going from the end to the start meets the event at 1 first and the one at 0 last, the
    // reverse of forward play. 1.3 s is longer than the clip, so the start is reached.
    RunSeconds(1.3);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Count10", "Count1"}));
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateEndsThatPass) {
    probe->playOnBlink = "lily_sad";
    animator->Play("lily_idle", -1, 0);
    // Had lily_idle gone on, 5 s would have held three blinks, so a single one shows that the
    // state change made inside the event took hold.
    RunSeconds(5);  // one blink, then lily_sad, which has no events
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Blink"}));
    EXPECT_EQ(animator->CurrentStateName(), "lily_sad");
}

TEST_F(AnimatorTest, AnEventWithoutReceiverIsLogged) {
    engine::Destroy(probe);
    // A frame runs between the removal of the probe and the start of the capture, so the log holds
    // just what comes after. The 0.6 s below then pass the blink at 0.5 s.
    Frames(1);
    engine::LogCapture log;
    animator->Play("lily_idle", -1, 0);
    RunSeconds(0.6);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Blink"));
}

TEST_F(AnimatorTest, ControllerFromSceneContent) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("RenderFixture"));
    // The fixture's own animator belonged to the scene that was just replaced, so the one to test
    // is taken from the new scene.
    auto* a = engine::SceneManager::ActiveScene().Find("/Lily")->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->RuntimeAnimatorController()->Name(), "lily_standard");
    EXPECT_EQ(a->CurrentStateName(), "lily_idle");
}

}  // namespace
