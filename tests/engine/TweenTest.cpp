// The tween timeline: eases, loops, delays, time bases, kills, targets, sequences and awaiting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/tween/Tweening.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Vector3;

// Frames of exactly 1/8 s, so times and positions come out exact.
class TweenTest : public testsupport::EngineTest {
protected:
    // The base fixture is set up first, then the frame length, then the scene, whose builder
    // stores the box that all later helpers reach through `obj`. A step of 0.125 is a power of
    // two, so sums of frames carry no rounding error and many checks below can ask for exact
    // equality.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Loop::SetFrameLength(0.125);
        LoadScene("TweenScene", [this](engine::Scene& s) { obj = s.CreateObject("Box"); });
    }
    engine::Transform& T() { return obj->Transform(); }
    float X() { return T().Position().x; }
    // Turns seconds into whole frames. Adding 0.5 before the cast rounds to the nearest frame
    // instead of cutting down: 0.75 s gives 6 + 0.5, hence 6 frames. Times that are not multiples
    // of 0.125 would be rounded too, so the tests keep to such multiples.
    static void Seconds(double s) { Frames(static_cast<int>(s / 0.125 + 0.5)); }

    // A plain pointer to an object created in the scene. Once a test has destroyed the object, T()
    // and X() must not be called any more.
    engine::GameObject* obj = nullptr;
};

// Written out by hand, so a new ease is covered by the boundary test below only after it has been
// added here.
const std::vector<Ease> ALL_EASES = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,  Ease::InBack,    Ease::OutBack,
    Ease::InOutBack,  Ease::InElastic,  Ease::OutElastic,   Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

// The ends are compared exactly because tweens are expected to land on their end value without a
// rounding rest.
TEST(TweenEase, EveryEaseStartsAtZeroEndsAtOneAndIsContinuousThere) {
    for (Ease e : ALL_EASES) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(engine::EaseValue(e, 0), 0.0f);
        EXPECT_EQ(engine::EaseValue(e, 1), 1.0f);
        // No jump hidden behind the exact ends.
        EXPECT_NEAR(engine::EaseValue(e, 1e-6f), 0.0f, 0.01f);
        // The tolerance has to leave room for steep curves. InCirc, for instance, is still about
        // 0.0014 short of 1 at this point, because its slope grows without limit towards the end.
        EXPECT_NEAR(engine::EaseValue(e, 1 - 1e-6f), 1.0f, 0.01f);
        // Looks at both sides of the middle, where the InOut eases change from their first formula
        // to their second; halves that do not meet would show as a jump here.
        EXPECT_NEAR(engine::EaseValue(e, 0.5f - 1e-6f), engine::EaseValue(e, 0.5f + 1e-6f), 0.01f);
    }
}

// Values worked out from the curve formulas. OutQuint at 0.5 is 1 - 0.5^5 = 0.96875, and InOutQuad
// at 0.25 is 2 * 0.25^2 = 0.125, still in its first half.
TEST(TweenEase, KnownValues) {
    struct Case {
        Ease ease;
        float t, value;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},   {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},  {Ease::OutSine, 0.5f, 0.70710677f}, {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f}, {Ease::InExpo, 0.5f, 0.03125f}, {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const auto& c : cases) EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.value, 1e-5f) << static_cast<int>(c.ease);
    // Back overshoots past the end and comes back; a larger overshoot goes further.
    EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.7f), 1.0f);
    // InBack mirrors OutBack: it first pulls back below the start, so a tween using it leaves the
    // range between its two values.
    EXPECT_LT(engine::EaseValue(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.7f, 3), engine::EaseValue(Ease::OutBack, 0.7f, 1.05f));
    EXPECT_GT(engine::EaseValue(Ease::OutElastic, 0.1f), 1.0f);
}

// OutQuad at half time is 1 - 0.5^2 = 0.75, so a move from 0 to 2 stands at 1.5 after 4 frames.
// Three more frames reach 7/8 s, where the tween must still be active; the eighth frame ends it.
TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheTweenEndsOnTheEndValue) {
    int completed = 0;
    auto tw = engine::DOMoveX(T(), 2, 1).OnComplete([&] { ++completed; });
    Seconds(0.5);
    EXPECT_FLOAT_EQ(X(), 2 * 0.75f);
    Frames(3);
    EXPECT_TRUE(tw.IsActive());
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(X(), 2.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(engine::IsTweening(T()));
    // Frames after the end must not call OnComplete a second time.
    Frames(4);
    EXPECT_EQ(completed, 1);

    // The default is a setting; tweens made after a change use the new one.
    engine::Tweens::defaultEase = Ease::Linear;
    // This move starts at 2, where the first one ended. Half way, Linear gives 3, while OutQuad
    // would give 3.5, so the check tells the two defaults apart.
    engine::DOMoveX(T(), 4, 1);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(X(), 3);
}

// A loop takes 0.5 s and covers one unit. An even number of yoyo loops ends at the start and an
// odd number at the end value, while incremental loops add up their distance, so three of them end
// at 3.
TEST_F(TweenTest, LoopTypesEndWhereTheyShould) {
    struct Case {
        LoopType type;
        int loops;
        float end;
    } cases[] = {
        {LoopType::Restart, 3, 1},  // each loop starts again from 0
        {LoopType::Yoyo, 2, 0},     // out and back
        {LoopType::Yoyo, 3, 1},
        {LoopType::Incremental, 3, 3},
    };
    for (const auto& c : cases) {
        // The trace number holds the loop type in the tens and the loop count in the units, which
        // tells the two yoyo cases apart.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        // The cases share one box, and a move starts from wherever the box is, so the previous
        // case's end position has to be cleared.
        T().SetPosition({0, 0, 0});
        int steps = 0, completes = 0;
        engine::DOMoveX(T(), 1, 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        Seconds(0.75);  // the middle of the second loop
        // One and a half loops are done. Restart is half way out again and yoyo half way back,
        // both at 0.5; incremental has one full unit behind it and stands at 1.5.
        float mid = c.type == LoopType::Yoyo ? 0.5f : (c.type == LoopType::Incremental ? 1.5f : 0.5f);
        EXPECT_FLOAT_EQ(X(), mid);
        EXPECT_EQ(steps, 1);
        // Runs 0.75 s past the end, so the checks also show that nothing moves or fires
        // afterwards. The last loop counts as a step as well as a completion.
        Seconds(0.5 * c.loops);
        EXPECT_EQ(X(), c.end);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(engine::IsTweening(T()));
    }
}

TEST_F(TweenTest, EndlessYoyoKeepsSwingingBetweenStartAndEnd) {
    int steps = 0;
    auto tw = engine::DOMoveX(T(), 1, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] {
        ++steps;
    });
    Seconds(10.25);  // 20 loops and a half: going out again
    EXPECT_FLOAT_EQ(X(), 0.5f);
    EXPECT_EQ(steps, 20);
    // 10.5 s completes loop 21, which is an outward one, so the box is at the far end; a further
    // 0.25 s brings it half way back.
    Seconds(0.25);
    EXPECT_FLOAT_EQ(X(), 1);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(X(), 0.5f);
    EXPECT_TRUE(tw.IsActive());
}

TEST_F(TweenTest, GameTimeTweensStandStillAtTimeScaleZeroRealTimeOnesDoNot) {
    auto& other = engine::SceneManager::ActiveScene().CreateObject("Other")->Transform();
    engine::DOMoveX(T(), 1, 1).SetEase(Ease::Linear);
    // SetUpdate(true) makes this tween follow real time, so timeScale does not touch it.
    engine::DOMoveX(other, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    Seconds(0.25);
    engine::Time::timeScale = 0;
    Seconds(0.5);
    EXPECT_FLOAT_EQ(X(), 0.25f);
    EXPECT_FLOAT_EQ(other.Position().x, 0.75f);
    // Half a second at half speed adds 0.25 to the game-time tween, taking it from 0.25 to 0.5.
    // The real-time one passes its full second meanwhile and must stop exactly at 1.
    engine::Time::timeScale = 0.5f;  // half speed
    Seconds(0.5);
    EXPECT_FLOAT_EQ(X(), 0.5f);
    EXPECT_EQ(other.Position().x, 1.0f);
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    auto& other = engine::SceneManager::ActiveScene().CreateObject("Other")->Transform();
    int completes = 0;
    auto a = engine::DOMoveX(T(), 4, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    // Adds 10 where the other callback adds 1, so the single sum shows which of the two has run.
    auto b = engine::DOMoveX(other, 4, 1).SetEase(Ease::Linear).OnComplete([&] { completes += 10; });
    Seconds(0.5);
    EXPECT_TRUE(engine::IsTweening(T()));
    a.Kill();
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(engine::IsTweening(T()));
    // Kill(true) puts the target on its end value and runs OnComplete within the call. The checks
    // below follow without a frame in between.
    b.Kill(true);
    EXPECT_EQ(other.Position().x, 4.0f);
    EXPECT_EQ(completes, 10);
    Seconds(1);
    EXPECT_FLOAT_EQ(X(), 2);  // stays where it was stopped
    EXPECT_EQ(completes, 10);

    // Every tween of one target, and only of it.
    engine::DOMoveX(T(), 0, 1);
    engine::DOScale(T(), 2.0f, 1);
    auto keep = engine::DOMoveY(other, 3, 1);
    // The return value is the number of tweens killed: the move and the scale of this target. The
    // tween on the other object must survive.
    EXPECT_EQ(engine::KillTweensOf(T()), 2);
    EXPECT_FALSE(engine::IsTweening(T()));
    EXPECT_TRUE(keep.IsActive());
    EXPECT_EQ(engine::KillTweensOf(other, true), 1);
    EXPECT_EQ(other.Position().y, 3.0f);
}

// With endless loops there is no final end to jump to, so completion means the end of the current
// loop. At 2.5 s the third loop is half done; the kill moves X from 0.5 to 1 and still runs
// OnComplete once.
TEST_F(TweenTest, AnEndlessTweenKilledWithCompletionStopsAtTheEndOfItsLoop) {
    int completes = 0;
    engine::DOMoveX(T(), 1, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart).OnComplete([&] { ++completes; });
    Seconds(2.5);
    EXPECT_EQ(engine::KillTweensOf(T(), true), 1);
    EXPECT_EQ(X(), 1.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, ADestroyedTargetStopsItsTweenSilently) {
    int calls = 0;
    // The completion adds 100 so that it could not be mistaken for further updates.
    auto tw = engine::DOMoveX(T(), 4, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { calls += 100; });
    Seconds(0.25);
    // The count so far is kept instead of a fixed number, because what matters is that neither
    // callback runs after the destruction.
    int before = calls;
    engine::Destroy(obj);
    Seconds(2);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
    tw.Kill(true);  // harmless after the fact
    EXPECT_EQ(calls, before);
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenTheTweenBegins) {
    int starts = 0;
    // Follows a relative move by 1 through a delay of 0.5 s. The box is put at 5 while the tween
    // waits, so the move runs from 5 to 6; a start value read at creation would have made it end
    // at 1.
    engine::DOMoveX(T(), 1, 1).SetRelative().SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    Seconds(0.25);
    T().SetPosition({5, 0, 0});  // moved during the delay
    Seconds(0.25);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(X(), 5.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(X(), 5.5f);
    Seconds(0.5);
    EXPECT_EQ(X(), 6.0f);
}

TEST_F(TweenTest, SpeedBasedTweensTakeTheirTimeFromTheDistance) {
    // With SetSpeedBased the last argument is a speed, not a time: 4 units at 2 units per second
    // take 2 s. Duration() then reports that derived time.
    auto tw = engine::DOMoveX(T(), 4, 2).SetSpeedBased().SetEase(Ease::Linear);
    Seconds(1);
    EXPECT_FLOAT_EQ(X(), 2);
    EXPECT_FLOAT_EQ(tw.Duration(), 2);
    Seconds(1);
    EXPECT_EQ(X(), 4.0f);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, ZeroLengthTweensEndAtTheirFirstUpdateEvenWhenEndless) {
    int completes = 0;
    // Both tweens have length zero, this one by its argument and the next because its distance is
    // zero. Each must complete once in the first frame; repeating a loop without length could
    // never use up the frame's time.
    engine::DOMoveX(T(), 3, 0).OnComplete([&] { ++completes; });
    // Already at its end: a speed-based endless tween has nothing to run.
    engine::DOScaleX(T(), 1, 2).SetSpeedBased().SetLoops(-1).OnComplete([&] { ++completes; });
    Frames(1);
    EXPECT_EQ(X(), 3.0f);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, PausedTweensWaitAndCallbacksMayStartNewTweens) {
    // The follow-up is created while the tweens are being updated, so the update has to cope with
    // its set of tweens growing under it.
    auto tw = engine::DOMoveX(T(), 1, 1).SetEase(Ease::Linear).OnComplete([this] {
        engine::DOMoveY(T(), 1, 0.5f).SetEase(Ease::Linear);
    });
    Seconds(0.5);
    tw.Pause();
    EXPECT_FALSE(tw.IsPlaying());
    // A full second passes while paused. After Play() the tween continues from 0.5 and needs just
    // its remaining half second.
    Seconds(1);
    EXPECT_FLOAT_EQ(X(), 0.5f);
    tw.Play();
    Seconds(0.5);
    EXPECT_EQ(X(), 1.0f);
    EXPECT_TRUE(engine::IsTweening(T()));  // the follow-up, first moved in the next frame
    EXPECT_EQ(T().Position().y, 0.0f);
    Seconds(0.5);
    EXPECT_EQ(T().Position().y, 1.0f);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndOtherTweensGoOn) {
    engine::LogCapture capture;
    auto& other = engine::SceneManager::ActiveScene().CreateObject("Other")->Transform();
    // Throws after two frames, while the other tween still has two to go. Reaching 1 shows that
    // the exception left neither the frame nor later updates broken.
    engine::DOMoveX(T(), 1, 0.25f).OnComplete([] { throw std::runtime_error("boom"); });
    engine::DOMoveX(other, 1, 0.5f);
    Seconds(0.5);
    EXPECT_EQ(other.Position().x, 1.0f);
    bool logged = false;
    for (const auto& e : capture.Entries()) logged = logged || e.message.find("boom") != std::string::npos;
    EXPECT_TRUE(logged);
}

// ---- awaiting ---------------------------------------------------------------------------

engine::Task<void> AwaitTween(engine::Tween tw, std::vector<std::string>& log) {
    // The tween handle is a copy held by the coroutine, but the log is a reference and must
    // outlive the task.
    log.push_back("start");
    // Resumes when the tween is killed as well as when it completes, so code after this line
    // cannot take the end value as reached.
    co_await tw.AsTask();
    log.push_back("end");
}

TEST_F(TweenTest, ATaskAwaitsTheEndOfATweenCompletedOrKilled) {
    std::vector<std::string> log;
    auto tw = engine::DOMoveX(T(), 1, 0.5f);
    auto task = AwaitTween(tw, log);
    Seconds(0.375);
    EXPECT_FALSE(task.IsCompleted());
    // The first of these frames ends the tween at 0.5 s; the others leave the awaiting task time
    // to resume.
    Frames(3);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(log, (std::vector<std::string>{"start", "end"}));

    // An endless tween never completes by itself, so the second task can finish only through
    // Kill().
    auto endless = engine::DOMoveY(T(), 1, 0.5f).SetLoops(-1);
    auto second = AwaitTween(endless, log);
    Seconds(3);
    EXPECT_FALSE(second.IsCompleted());
    endless.Kill();
    Frames(2);
    EXPECT_TRUE(second.IsCompleted());
    // A tween that has already ended gives a completed task.
    EXPECT_TRUE(endless.AsTask().IsCompleted());
}

// A component is needed because the coroutine is started on one; the flag tells the test that the
// wait is over.
class RoutineHost : public engine::Component {
    ZERBIN_COMPONENT(RoutineHost)
public:
    bool done = false;
    engine::Routine Run(engine::Tween tw) {
        co_await tw.WaitForCompletion();
        done = true;
    }
};

TEST_F(TweenTest, ARoutineWaitsForCompletion) {
    auto* host = obj->AddComponent<RoutineHost>();
    auto tw = engine::DOScale(T(), 2.0f, 0.5f);
    host->StartCoroutine(host->Run(tw));
    // Three of the tween's four frames. Of the two frames that follow, one ends the tween and one
    // leaves time for the routine to resume.
    Seconds(0.375);
    EXPECT_FALSE(host->done);
    Frames(2);
    EXPECT_TRUE(host->done);
}

// ---- sequences ---------------------------------------------------------------------------

TEST_F(TweenTest, SequencePlacesTweensAndCallbacksOnOneTimeline) {
    auto& other = engine::SceneManager::ActiveScene().CreateObject("Other")->Transform();
    std::vector<std::string> log;
    // The resulting timeline: x move 0 to 1, joined y move 0 to 0.5, interval 1 to 1.5, callback
    // at 1.5, relative move 1.5 to 2.5. Insert uses absolute times and does not push later parts
    // back, so the scale runs from 0.25 to 0.5 and the total stays 2.5 s.
    auto s = engine::Tweens::Sequence()
                 .AppendCallback([&] { log.push_back("begin"); })
                 .Append(engine::DOMoveX(T(), 1, 1).SetEase(Ease::Linear).OnComplete([&] { log.push_back("x"); }))
                 .Join(engine::DOMoveY(other, 2, 0.5f).SetEase(Ease::Linear))
                 .AppendInterval(0.5f)
                 .AppendCallback([&] { log.push_back("after interval"); })
                 .Append(engine::DOMoveX(T(), -1, 1).SetRelative().SetEase(Ease::Linear))
                 .Insert(0.25f, engine::DOScaleX(other, 3, 0.25f).SetEase(Ease::Linear))
                 .InsertCallback(2.25f, [&] { log.push_back("inserted"); });
    s.OnComplete([&] { log.push_back("done"); });
    EXPECT_FALSE(engine::IsTweening(T()));  // the parts belong to the sequence
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    // The joined move and the inserted scale both end at exactly 0.5 s, so both must already be on
    // their end values.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(X(), 0.5f);
    EXPECT_EQ(other.Position().y, 2.0f);
    EXPECT_EQ(other.LocalScale().x, 3.0f);
    Seconds(1);  // 1.5: in the interval
    EXPECT_EQ(X(), 1.0f);
    // The callback lies exactly on the 1.5 s mark and must run in the frame that reaches it, not
    // in the next one.
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "x", "after interval"}));
    Seconds(0.5);  // 2.0: the relative move is half way
    EXPECT_FLOAT_EQ(X(), 0.5f);
    Seconds(0.5);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "x", "after interval", "inserted", "done"}));
    EXPECT_FALSE(s.IsActive());
}

// One loop lasts 4 s with a callback at 0 and at 2 s, and its two relative moves cancel out, so a
// restart causes no visible jump.
TEST_F(TweenTest, ARestartingSequenceRunsItsCallbacksAndRelativeMovesEveryLoop) {
    // A pacing walk: face left, walk left, face right, walk back; forever.
    int faces = 0;
    auto s = engine::Tweens::Sequence()
                 .AppendCallback([&] {
                     ++faces;
                     T().SetLocalScale({-1, 1, 0});
                 })
                 .Append(engine::DOMoveX(T(), -1, 2).SetRelative().SetEase(Ease::Linear))
                 .AppendCallback([&] {
                     ++faces;
                     T().SetLocalScale({1, 1, 0});
                 })
                 .Append(engine::DOMoveX(T(), 1, 2).SetRelative().SetEase(Ease::Linear));
    s.SetLoops(-1);
    Seconds(1);
    EXPECT_FLOAT_EQ(X(), -0.5f);
    EXPECT_EQ(T().LocalScale().x, -1.0f);
    Seconds(2);
    EXPECT_FLOAT_EQ(X(), -0.5f);
    EXPECT_EQ(T().LocalScale().x, 1.0f);
    Seconds(2);  // 5 s: one loop and a quarter
    EXPECT_FLOAT_EQ(X(), -0.5f);
    EXPECT_EQ(T().LocalScale().x, -1.0f);
    EXPECT_EQ(faces, 3);
    // 40 s are ten more loops with two callbacks each, so 3 becomes 23, and the walk is again a
    // quarter into a loop at -0.5.
    Seconds(40);
    EXPECT_EQ(faces, 23);
    EXPECT_NEAR(X(), -0.5f, 1e-4f);  // no drift over many loops
    s.Kill();
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, AYoyoSequenceRunsBackwardsAndEndsAtItsStart) {
    // PrependInterval comes last in the chain but shifts what is already there: the x move runs
    // from 0.5 to 1.5 and the y move from 1.5 to 2.5.
    auto s = engine::Tweens::Sequence()
                 .Append(engine::DOMoveX(T(), 2, 1).SetEase(Ease::Linear))
                 .Append(engine::DOMoveY(T(), 1, 1).SetEase(Ease::Linear))
                 .PrependInterval(0.5f);
    s.SetLoops(2, LoopType::Yoyo);
    Seconds(2.5);
    EXPECT_EQ(T().Position(), (Vector3{2, 1, 0}));
    Seconds(0.5);  // back through the y move
    EXPECT_FLOAT_EQ(T().Position().y, 0.5f);
    EXPECT_EQ(X(), 2.0f);
    // Brings the total to 5 s, two passes of 2.5 s. The backward pass has to undo both moves and
    // cross the opening interval before the sequence ends.
    Seconds(2);
    EXPECT_EQ(T().Position(), (Vector3{0, 0, 0}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, ASequenceStopsWhenATargetOfItsTweensIsDestroyed) {
    int calls = 0;
    // The callback has no target of its own and lies at 1 s. The box goes at 0.5 s and the clock
    // runs on to 1.5 s, so a count of zero shows that the whole sequence stopped, not just the
    // move.
    auto s = engine::Tweens::Sequence()
                 .Append(engine::DOMoveX(T(), 1, 1))
                 .AppendCallback([&] { ++calls; });
    Seconds(0.5);
    engine::Destroy(obj);
    Seconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, AStartedTweenCannotJoinASequence) {
    engine::LogCapture capture;
    auto running = engine::DOMoveX(T(), 1, 1);
    // One frame is enough for the tween to count as started. Append then refuses it: the sequence
    // stays empty with length 0, and something is logged.
    Frames(1);
    auto s = engine::Tweens::Sequence().Append(running);
    EXPECT_FLOAT_EQ(s.Duration(), 0);
    EXPECT_TRUE(engine::IsTweening(T()));  // still runs on its own
    EXPECT_FALSE(capture.Entries().empty());
}

}  // namespace
