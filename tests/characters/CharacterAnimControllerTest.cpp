/*
 * Drives the base animation controller frame by frame and checks what the animator then shows:
 * controller, state, speed and normalized time. The first fixture puts a plain controller
 * component on a character and plays a standard controller, so each test starts from a known pose;
 * the second uses Lily's component to watch the random idle loop. Time moves only when a test runs
 * frames, at 64 to the second, so clip lengths turn into frame counts. Fields have to be set while
 * the character is still inactive, because activation may already start an animation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "characters/anim/CharacterAnimController.h"
#include "characters/anim/LilyAnimController.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "tests/characters/CharacterAnimTestSupport.h"

namespace {

using chartest::Ctrl;
using chartest::MakeController;
using chartest::SetField;
using chartest::StateSpec;

// The two controllers hold different state names, so a state name alone shows which one is
// playing. The standard one is active before each test and serves as the place PlayAnimOnce
// returns to.
class CharacterAnimControllerTest : public chartest::CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        standard = MakeController("standard", {{"idle", 2, true}, {"sit", 1}});
        level = MakeController("level", {{"pose", 3, true}, {"happy", 0.5f}});
        cac = MakeCharacter<CharacterAnimController>();
        character->SetActive(true);
        // The empty name leaves the animator in the default state "idle", the first one added.
        cac->PlayStandardAnim(standard, "", 1);
    }
    Ctrl standard, level;
    CharacterAnimController* cac = nullptr;
};

// One name serves two lookups: the length is searched among clip names, the state to play among
// state names. The two can disagree, as the cases with a missing name or a shared clip show.
TEST_F(CharacterAnimControllerTest, PlayAndGetLengthFindsTheClipByExactNameAndTruncatesMilliseconds) {
    struct Case {
        const char* what;
        std::vector<StateSpec> states;
        std::string name;
        int ms;
        std::string playing;  // state of layer 0 afterwards
    };
    // In the "dup" case no state has that name, so layer 0 stays in its default x1, while the
    // length comes from the last matching clip, 0.75 s or 750 ms. For 0.7 s the product must be
    // formed in single precision: 0.7f is slightly below 0.7, and a double product of 699.99999
    // would be cut to 699, whereas the float product rounds to 700 first.
    const std::vector<Case> cases = {
        {"exact match", {{"a", 1}, {"b", 2}}, "b", 2000, "b"},
        {"no match: the first clip", {{"first", 0.4f}, {"second", 0.9f}}, "missing", 400, "first"},
        {"empty name: the first clip, no state played", {{"first", 0.4f}, {"second", 0.9f}}, "", 400, "first"},
        {"names are case-sensitive", {{"lily_happy", 0.3f}, {"Lily_Happy", 0.8f}}, "lily_happy", 300, "lily_happy"},
        {"shared clip name: the last wins", {{"x1", 0.5f, false, 0, "dup"}, {"x2", 0.75f, false, 0, "dup"}}, "dup",
         750, "x1"},
        {"clips of later layers count, the last wins",
         {{"base", 0.2f}, {"wave", 1, false, 0}, {"wave", 1.5f, false, 1}}, "wave", 1500, "wave"},
        {"1.2345 s", {{"s", 1.2345f}}, "s", 1234, "s"},
        {"0.7 s in single precision", {{"s", 0.7f}}, "s", 700, "s"},
        {"just under a millisecond", {{"s", 0.0009f}}, "s", 0, "s"},
        {"2.9999 s", {{"s", 2.9999f}}, "s", 2999, "s"},
        {"zero length", {{"s", 0}}, "s", 0, "s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The component is reused for all cases and only the controller is new, so each case also
        // checks that the previous one is replaced.
        Ctrl controller = MakeController(c.what, c.states);
        EXPECT_EQ(cac->PlayAndGetLength(controller, c.name, 1, 0), c.ms);
        EXPECT_EQ(Current(), controller);
        EXPECT_EQ(State(), c.playing);
    }
}

TEST_F(CharacterAnimControllerTest, PlayAndGetLengthPlaysFromTheGivenTimeAtTheGivenSpeed) {
    // The speed is -1 and the start is the normalized time 1, the clip's end. The length is still
    // a positive 500 ms: direction does not enter into it.
    EXPECT_EQ(cac->PlayAndGetLength(level, "happy", -1, 1), 500);
    EXPECT_EQ(animator->Speed(), -1);
    EXPECT_EQ(State(), "happy");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1);
    Frames(16);  // a quarter second backwards
    // 16 frames are 0.25 s, half of the 0.5 s clip, so the time falls from 1 to 0.5.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
}

TEST_F(CharacterAnimControllerTest, AControllerWithoutClipsLastsZeroAndPlaysNothing) {
    Ctrl empty = MakeController("empty", {});
    for (const Ctrl& c : {empty, Ctrl()}) {
        SCOPED_TRACE(c ? "no clips" : "no controller");
        // Starting from a visible state makes the empty state name below a result of the call and
        // not a leftover of the previous round.
        cac->PlayStandardAnim(standard, "sit", 1);
        engine::LogCapture log;
        EXPECT_EQ(cac->PlayAndGetLength(c, "happy", 2, 0), 0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no clips"));
        EXPECT_EQ(Current(), c);  // controller and speed are set all the same
        EXPECT_EQ(animator->Speed(), 2);
        EXPECT_EQ(State(), "");
    }
}

TEST_F(CharacterAnimControllerTest, PlayStandardAnimSwapsTheControllerThenPlaysTheState) {
    cac->PlayStandardAnim(level, "happy", 1.5f);
    EXPECT_EQ(Current(), level);
    EXPECT_EQ(State(), "happy");
    EXPECT_EQ(animator->Speed(), 1.5f);

    // An empty name plays no named state: the newly set controller shows its default state.
    cac->PlayStandardAnim(standard, "", 1);
    EXPECT_EQ(Current(), standard);
    EXPECT_EQ(State(), "idle");

    // A state the controller does not hold is a warning; the default state goes on.
    engine::LogCapture log;
    // "sit" exists in the standard controller but not in this one, so the lookup must use the
    // controller just set.
    cac->PlayStandardAnim(level, "sit", 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no state \"sit\""));
    EXPECT_EQ(Current(), level);
    EXPECT_EQ(State(), "pose");
}

TEST_F(CharacterAnimControllerTest, PlayAnimOnceReturnsToTheFallbackAfterTheClipInGameTime) {
    cac->PlayAnimOnce(level, "happy");
    EXPECT_EQ(Current(), level);
    EXPECT_EQ(State(), "happy");
    // The clip lasts 32 frames. This stops after 30, and the next run ends at 33, so the return is
    // pinned to within a few frames without depending on the exact one.
    engine::Loop::RunFor(0.5 - 2 * FRAME);
    EXPECT_EQ(State(), "happy");
    engine::Loop::RunFor(3 * FRAME);
    EXPECT_EQ(Current(), standard);  // no fallback given: the controller from before the call
    EXPECT_EQ(State(), "idle");      // ... in its default state

    // A given fallback controller and state.
    cac->PlayAnimOnce(level, "happy", standard, "sit");
    engine::Loop::RunFor(0.5 + FRAME);
    EXPECT_EQ(Current(), standard);
    EXPECT_EQ(State(), "sit");
    EXPECT_EQ(animator->Speed(), 1);
}

TEST_F(CharacterAnimControllerTest, PlayAnimOnceStandsStillWhileTheTimeScaleIsZero) {
    engine::Time::timeScale = 0;
    cac->PlayAnimOnce(level, "happy");
    // Five seconds of frames pass, ten times the clip's length, yet no game time does. A wait
    // measured in real time would have returned to the fallback here.
    engine::Loop::RunFor(5);
    EXPECT_EQ(Current(), level);
    EXPECT_EQ(State(), "happy");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    engine::Time::timeScale = 1;
    // The whole 0.5 s is still to come, so 30 frames after the restart the clip must still be
    // playing.
    engine::Loop::RunFor(0.5 - 2 * FRAME);
    EXPECT_EQ(Current(), level);
    engine::Loop::RunFor(3 * FRAME);
    EXPECT_EQ(Current(), standard);
}

TEST_F(CharacterAnimControllerTest, PlayAnimOnceIsDroppedWhenTheCharacterIsSwitchedOff) {
    cac->PlayAnimOnce(level, "happy");
    engine::Loop::RunFor(0.25);
    // Half the clip is over. Deactivation drops the pending return for good: the second after
    // reactivation is longer than the 0.25 s that were left, and still nothing switches back.
    character->SetActive(false);
    engine::Loop::RunFor(1);
    character->SetActive(true);
    engine::Loop::RunFor(1);
    EXPECT_EQ(Current(), level);
    EXPECT_EQ(State(), "happy");
}

TEST_F(CharacterAnimControllerTest, DisableAnimatorFreezesThePoseAndEnableAnimatorMovesItAgain) {
    cac->PlayStandardAnim(level, "pose", 1);
    Frames(32);
    const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    cac->DisableAnimator();
    EXPECT_FALSE(animator->Enabled());
    Frames(64);
    // Exact equality is intended, since a disabled animator must not advance at all during the 64
    // frames.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
    EXPECT_EQ(Current(), level);
    EXPECT_EQ(State(), "pose");
    cac->DisableAnimator();  // twice is still off
    EXPECT_FALSE(animator->Enabled());
    cac->EnableAnimator();
    EXPECT_TRUE(animator->Enabled());
    Frames(48);
    // 48 frames are 0.75 s, a quarter of the 3 s pose.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before + 0.25f, 1e-4f);
}

TEST_F(CharacterAnimControllerTest, CallsWithoutAnAnimatorAreMissingReferences) {
    // MakeCharacter fills the animator field; a component added directly keeps it unset, even
    // though the object does have an animator.
    auto* bare = character->AddComponent<CharacterAnimController>();
    EXPECT_THROW(bare->PlayStandardAnim(standard, "idle", 1), engine::MissingReferenceError);
    EXPECT_THROW(bare->PlayAndGetLength(standard, "idle", 1, 0), engine::MissingReferenceError);
    EXPECT_THROW(bare->DisableAnimator(), engine::MissingReferenceError);
}

// The random idle loop, through Lily's shortcuts.
class RandomLoopTest : public chartest::CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        standard = MakeController("lily_standard", {{"lily_sad", 1}, {"lily_happy", 0.75f}});
        // The looping "lily_walk" comes first and is therefore the default state, which the test
        // without names relies on.
        idle = MakeController("lily_idle", {{"lily_walk", 1, true},
                                            {"lily_idle", 0.5f},
                                            {"lily_idle_no_blink", 0.25f},
                                            {"lily_looking_at_us", 0.5f},
                                            {"lily_looking_at_us_no_blink", 0.5f}});
        lily = MakeCharacter<LilyAnimController>();
        SetField(*lily, "_standardAnimController", standard);
        SetField(*lily, "_idleAnimController", idle);
        // This must be set before activation, or enabling the component could start an animation
        // of its own and disturb the loop under test.
        SetField(*lily, "_dontPlayInitialAnimation", true);
        character->SetActive(true);
    }

    struct Switch {
        double at;
        std::string state;
    };
    // Runs `seconds` and records every change of the state of layer 0.
    std::vector<Switch> Watch(double seconds) {
        // The starting state is the first entry, so a result of size 1 means that nothing switched
        // during the whole watch.
        std::vector<Switch> seen{{engine::Time::time, State()}};
        const int frames = static_cast<int>(seconds / FRAME);
        for (int i = 0; i < frames; ++i) {
            const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
            Frames(1);
            // A repeated pick of a finished clip restarts nothing: only a name change or a
            // time that went back counts as a switch.
            if (State() != seen.back().state || animator->GetCurrentAnimatorStateInfo(0).normalizedTime < before)
                seen.push_back({engine::Time::time, State()});
        }
        return seen;
    }

    Ctrl standard, idle;
    LilyAnimController* lily = nullptr;
};

TEST_F(RandomLoopTest, TheLoopSwitchesBetweenItsStatesEachAfterItsLength) {
    lily->PlayIdleRandom();
    EXPECT_EQ(Current(), idle);
    std::vector<Switch> seen = Watch(20);
    std::set<std::string> names;
    for (const Switch& s : seen) names.insert(s.state);
    EXPECT_EQ(names, (std::set<std::string>{"lily_idle", "lily_idle_no_blink"}));
    // Even if each pick lasted the longer 0.5 s, 20 s would hold about 40 picks. Repeats are not
    // recorded, so the bound is set well below that.
    EXPECT_GT(seen.size(), 20u);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        // The wait belongs to the state being left. A repeated pick makes the gap longer, so this
        // is a lower limit; the tiny tolerance absorbs rounding in the subtraction.
        const double shortest = seen[i - 1].state == "lily_idle" ? 0.5 : 0.25;
        EXPECT_GE(seen[i].at - seen[i - 1].at, shortest - 1e-9) << "switch " << i;
    }
    EXPECT_EQ(Current(), idle);
}

TEST_F(RandomLoopTest, AnyOtherPlayCallEndsTheLoop) {
    struct Case {
        const char* what;
        std::function<void()> play;
        std::string state;
    };
    const std::vector<Case> cases = {
        {"PlayStandardAnim", [&] { lily->PlayStandardAnim(standard, "lily_sad", 1); }, "lily_sad"},
        {"PlayAndGetLength", [&] { lily->PlayAndGetLength(standard, "lily_sad", 1, 0); }, "lily_sad"},
        {"a shortcut", [&] { lily->PlayWalk(); }, "lily_walk"},
        {"PlayAnimOnce, then its fallback", [&] { lily->PlayAnimOnce(standard, "lily_happy", standard, "lily_sad"); },
         "lily_sad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lily->PlayIdleLookingAtUsRandom();
        // 1.3 is no multiple of the 0.25 s and 0.5 s clip lengths, so the call lands between two
        // picks.
        engine::Loop::RunFor(1.3);  // the loop is in the middle of a wait
        c.play();
        // One second outlasts both a leftover wait of the loop and the 0.75 s "lily_happy" clip,
        // so PlayAnimOnce has reached its fallback before the watch begins.
        engine::Loop::RunFor(1);
        std::vector<Switch> after = Watch(10);
        // The walk case loops a 1 s clip for 10 s and still counts as one entry, because
        // normalized time keeps growing past 1 instead of wrapping.
        EXPECT_EQ(after.size(), 1u) << "switched to " << after.back().state;
        EXPECT_EQ(State(), c.state);
    }
}

TEST_F(RandomLoopTest, WithoutNamesOnlyTheControllerIsSet) {
    lily->PlayStandardAnim(standard, "lily_sad", 1);
    // With an empty list there is nothing to pick, so no loop starts and the default state runs on
    // at the given speed.
    lily->PlayRandomAnim(idle, {}, 2);
    EXPECT_EQ(Current(), idle);
    EXPECT_EQ(animator->Speed(), 2);
    EXPECT_EQ(Watch(5).size(), 1u);
    EXPECT_EQ(State(), "lily_walk");
}

TEST_F(RandomLoopTest, TheLoopDiesWithTheCharactersActivation) {
    lily->PlayIdleRandom();
    engine::Loop::RunFor(1.1);
    // Switching the object off ends the loop's wait, and switching it on again must not revive it.
    character->SetActive(false);
    engine::Loop::RunFor(1);
    character->SetActive(true);  // _dontPlayInitialAnimation: nothing new starts
    std::vector<Switch> after = Watch(10);
    EXPECT_EQ(after.size(), 1u);
}

}  // namespace
