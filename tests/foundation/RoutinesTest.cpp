/*
 * Checks the coroutine library on a virtual clock: waiting, delayed, periodic and interpolating
 * routines, which object a routine runs on, and what ends it. The fixture sets the frame length
 * and loads a scene with one host component, so a duration translates directly into a number of
 * frames. The tests build a routine with CoroutineManager, start it on that host or through
 * CoroutineManagerExtensions, step frames, and then compare callback counts and the state of the
 * handle. The time scale is global, so its changes have to be placed with care relative to starts
 * and frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "foundation/routines/CoroutineManager.h"
#include "foundation/routines/CoroutineManagerExtensions.h"
#include "foundation/routines/TimeHelper.h"
#include "foundation/routines/UtilitiesRoutines.h"
#include "foundation/routines/WaitAndDoUtil.h"
#include "tests/support/EngineFixture.h"

namespace {

using DoredUvuraz::TavioLibs::Utilities::CoroutineManager;
using DoredUvuraz::TavioLibs::Utilities::CoroutineManagerExtensions;
using DoredUvuraz::TavioLibs::Utilities::TimeHelper;
using DoredUvuraz::TavioLibs::Utilities::WaitAndDoUtil;

// Has no behaviour of its own; it gives the tests a component to start routines on.
class Host : public engine::Component {
    ZERBIN_COMPONENT(Host)
};

// Frames of 0.25 s, so sums of clock steps are exact.
constexpr double FRAME = 0.25;

class RoutinesTest : public testsupport::EngineTest {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        // The frame length is set before any scene or routine exists, so the frame run at the end
        // of SetUp already has it. Routines count the start frame's delta, which would otherwise
        // be some other length.
        engine::Loop::SetFrameLength(FRAME);
        LoadScene("RoutinesA", [this](engine::Scene& s) { host = s.CreateObject("host")->AddComponent<Host>(); });
        Frames(1);  // the last frame's delta is now one frame length
    }

    // Frames that pass until the routine ends: 0 when it ended inside the start call, -1 when it
    // still runs after `limit` frames.
    static int FramesUntilDone(const engine::RoutineHandle& handle, int limit = 40,
                               const std::function<void(int)>& beforeFrame = {}) {
        // The handle is checked before each step, so the result is the number of steps already
        // made. beforeFrame gets the number of the frame about to run, counted from 1, and can
        // change state just ahead of it.
        for (int frame = 0; frame <= limit; ++frame) {
            if (!handle.Running()) return frame;
            if (beforeFrame) beforeFrame(frame + 1);
            engine::Loop::Step();
        }
        return -1;
    }
};

// One row of the stepping table. make receives the loop's counter and interrupt flag by reference,
// so the callbacks it builds act on the variables that the loop changes and checks.
struct WaitCase {
    const char* name;
    std::function<engine::Routine(int& calls, const bool& flag)> make;
    // A negative number means that the flag is already true when the routine is made.
    int interruptBeforeFrame;  // the interrupt flag is raised before this frame (0: never)
    float timeScale;
    int expectedFrames;  // -1: still running
    int expectedCalls;
};

TEST_F(RoutinesTest, SteppingRulesOnTheVirtualClock) {
    // Both helpers return closures that refer to the caller's variables, so a routine built with
    // them must not run after calls and flag of its case have gone.
    auto count = [](int& calls) { return [&calls] { ++calls; }; };
    auto when = [](const bool& flag) { return [&flag] { return flag; }; };
    const std::vector<WaitCase> cases = {
        {"duration 0 ends after exactly one frame",
         [](int&, const bool&) { return CoroutineManager::WaitForSecondsCoroutine(0); }, 0, 1, 1, 0},
        {"negative duration also ends after one frame",
         [](int&, const bool&) { return CoroutineManager::WaitForSecondsCoroutine(-3); }, 0, 1, 1, 0},
        {"start frame's delta counts: 1 s of 0.25 s frames ends in the 4th frame",
         [](int&, const bool&) { return CoroutineManager::WaitForSecondsCoroutine(1); }, 0, 1, 4, 0},
        {"interrupt already true ends inside the start call",
         [when](int&, const bool& f) { return CoroutineManager::WaitForSecondsCoroutine(5, {}, when(f)); }, -1, 1, 0,
         0},
        {"game time stands still at time scale 0",
         [](int&, const bool&) { return CoroutineManager::WaitForSecondsCoroutine(1); }, 0, 0, -1, 0},
        {"real time runs on at time scale 0",
         [](int&, const bool&) {
             // The unscaled clock still gives 0.25 s a frame, so 1 s takes 4 frames, while the
             // same wait on game time above never ends.
             return CoroutineManager::WaitForSecondsCoroutine(1, TimeHelper::UnscaledDeltaTimeFunc());
         },
         0, 0, 4, 0},
        {"delayed action after the full delay",
         [count](int& c, const bool&) { return CoroutineManager::RunDelayedCoroutine(2, count(c)); }, 0, 1, 8, 1},
        {"half-way interrupt runs the action at once",
         [count, when](int& c, const bool& f) { return CoroutineManager::RunDelayedCoroutine(2, count(c), when(f)); },
         4, 1, 4, 1},
        {"delayed action on the real clock at time scale 0",
         [count](int& c, const bool&) {
             // The clock comes after the interrupt, which is left empty here. 0.5 s at 0.25 s a
             // frame gives 2 frames.
             return CoroutineManager::RunDelayedCoroutine(0.5f, count(c), {}, TimeHelper::UnscaledDeltaTimeFunc());
         },
         0, 0, 2, 1},
        {"0 frames runs the action inside the start call",
         [count](int& c, const bool&) { return CoroutineManager::RunDelayedInFramesCoroutine(count(c), 0); }, 0, 1, 0,
         1},
        {"1 frame runs the action in the next frame",
         [count](int& c, const bool&) { return CoroutineManager::RunDelayedInFramesCoroutine(count(c), 1); }, 0, 1, 1,
         1},
        {"waiting 3 frames", [](int&, const bool&) { return CoroutineManager::WaitForFramesCoroutine(3); }, 0, 1, 3, 0},
        {"every update for 0.5 s: start frame and the next one",
         [count](int& c, const bool&) { return CoroutineManager::RunInEveryUpdateForAWhileCoroutine(0.5f, count(c)); },
         0, 1, 2, 2},
        {"every update with the interrupt true at the start calls nothing",
         [count, when](int& c, const bool& f) {
             // count is passed for both callbacks, so a result of 0 shows that neither of them
             // ran.
             return CoroutineManager::RunInEveryUpdateForAWhileCoroutine(1, count(c), count(c), when(f));
         },
         -1, 1, 0, 0},
        {"periodically: 1 s in periods of 0.5 s acts twice, then completes",
         [count](int& c, const bool&) {
             // Completion adds 100, so a single number shows both counts: 102 is two actions and
             // one completion.
             return CoroutineManager::RunPeriodicallyForAWhileCoroutine(1, 0.5f, count(c), 0, [&c] { c += 100; });
         },
         0, 1, 4, 102},
        {"periodically after a first delay that does not count",
         [count](int& c, const bool&) { return CoroutineManager::RunPeriodicallyForAWhileCoroutine(1, 0.5f, count(c), 1); },
         0, 1, 8, 2},
        {"periodically interrupted in the first period: one more call, no completion",
         [count, when](int& c, const bool& f) {
             // The flag rises before frame 2, while the first period of 1 s would last 4 frames.
             // The routine ends in that frame with 2 calls; a completion would have made it 102.
             return CoroutineManager::RunPeriodicallyForAWhileCoroutine(10, 1, count(c), 0, [&c] { c += 100; },
                                                                         when(f));
         },
         2, 1, 2, 2},
        {"forever until the interrupt, then completion",
         [count, when](int& c, const bool& f) {
             // 103 is three actions and one completion, so an interrupt here still leads to the
             // completion, unlike in the periodic case above.
             return CoroutineManager::RunForeverInEveryUpdateCoroutine(count(c), [&c] { c += 100; }, when(f));
         },
         3, 1, 3, 103},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Time::timeScale = c.timeScale;
        int calls = 0;
        bool flag = c.interruptBeforeFrame < 0;
        auto handle = host->StartCoroutine(c.make(calls, flag));
        // The callback raises the flag between two frames, so the routine first sees it in the
        // frame with that number. The limit of 40 frames is 10 s, longer than any duration in the
        // table that is expected to end.
        int frames = FramesUntilDone(handle, 40, [&](int frame) {
            if (frame == c.interruptBeforeFrame) flag = true;
        });
        EXPECT_EQ(frames, c.expectedFrames);
        EXPECT_EQ(calls, c.expectedCalls);
        // A case that expects -1 is still running here and has to stop before calls and flag go
        // out of scope. The frame at scale 1 then restores a delta of 0.25 s, which the next case
        // counts from its start.
        host->StopAllCoroutines();
        engine::Time::timeScale = 1;
        Frames(1);
    }
}

TEST_F(RoutinesTest, LerpRunsFromZeroToExactlyOne) {
    struct LerpCase {
        const char* name;
        float duration;
        std::vector<float> expected;
    };
    // The expected values are elapsed time divided by duration, cut to 1. For 0.3 s these are 0,
    // then 0.25 / 0.3 (about 0.83), then 0.5 / 0.3, which is cut to 1.
    const std::vector<LerpCase> cases = {
        {"frames divide the duration", 1, {0, 0.25f, 0.5f, 0.75f, 1}},
        {"the last step overshoots and is cut to 1", 0.3f, {0, 0.25f / 0.3f, 1}},
        {"duration 0 calls 1 inside the start call", 0, {1}},
        {"negative duration", -1, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> seen;
        int completed = 0;
        auto handle = host->StartCoroutine(CoroutineManager::LerpCoroutine(
            [&](float v) { seen.push_back(v); }, [&] { ++completed; }, {}, {}, c.duration));
        // Without a positive duration the routine must be finished when StartCoroutine returns, so
        // the values are checked before any frame runs.
        if (c.duration <= 0) {
            EXPECT_FALSE(handle.Running());
            EXPECT_EQ(seen, c.expected);
        }
        // Ten frames are more than the longest case needs, so a surplus value or a second
        // completion would show up.
        Frames(10);
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(RoutinesTest, LerpInterruptedCompletesWithoutOne) {
    std::vector<float> seen;
    int completed = 0;
    bool stop = false;
    host->StartCoroutine(CoroutineManager::LerpCoroutine([&](float v) { seen.push_back(v); }, [&] { ++completed; },
                                                         [&] { return stop; }, {}, 1));
    // The start call reports 0 and this frame 0.25. The interrupt raised afterwards ends the
    // routine with its completion, but without a closing value of 1.
    Frames(1);
    stop = true;
    Frames(5);
    EXPECT_EQ(seen, (std::vector<float>{0, 0.25f}));
    EXPECT_EQ(completed, 1);
}

TEST_F(RoutinesTest, LerpOnFixedStepsUsesTheFixedClock) {
    std::vector<float> seen;
    // The last argument selects fixed steps of 0.02 s. Each step advances the value by 0.02 / 0.1
    // = 0.2, so going from 0 to 1 takes at least six values, and two frames of 0.25 s leave time
    // for them.
    host->StartCoroutine(CoroutineManager::LerpCoroutine([&](float v) { seen.push_back(v); }, {}, {}, {}, 0.1f, true));
    Frames(2);
    ASSERT_GE(seen.size(), 6u);
    EXPECT_EQ(seen.front(), 0);
    EXPECT_FLOAT_EQ(seen[1], 0.2f);
    EXPECT_EQ(seen.back(), 1);
}

TEST_F(RoutinesTest, LerpWithoutActionLogsAndEnds) {
    engine::LogCapture log;
    // The missing action is noticed inside the start call, so the capture has to exist before it
    // and no frame is needed.
    auto handle = host->StartCoroutine(CoroutineManager::LerpCoroutine({}));
    EXPECT_FALSE(handle.Running());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LerpCoroutine --> lerpAction cannot be null!"));
}

TEST_F(RoutinesTest, ClockFunctionsAreMadeOnceAndFollowTheirClocks) {
    // Comparing addresses shows that repeated calls return a reference to one function object
    // instead of a new one.
    EXPECT_EQ(&TimeHelper::DeltaTimeFunc(), &TimeHelper::DeltaTimeFunc());
    engine::Time::timeScale = 0;
    // A frame has to pass after the scale change, so that the deltas read below belong to a frame
    // at scale 0. The unscaled and fixed steps keep their lengths.
    Frames(1);
    EXPECT_EQ(TimeHelper::DeltaTimeFunc()(), 0);
    EXPECT_EQ(TimeHelper::UnscaledDeltaTimeFunc()(), 0.25f);
    EXPECT_EQ(TimeHelper::FixedDeltaTimeFunc()(), 0.02f);
}

TEST_F(RoutinesTest, OwnedRoutineDiesWithItsOwner) {
    int calls = 0;
    CoroutineManagerExtensions::StartCoroutine(CoroutineManager::RunDelayedCoroutine(1, [&] { ++calls; }), host);
    Frames(1);
    // The owner goes after one frame, while the delay of 1 s needs 4. The ten frames that follow
    // would be enough for the action to run if the routine had survived.
    engine::Destroy(&host->GameObject());
    Frames(10);
    EXPECT_EQ(calls, 0);
}

TEST_F(RoutinesTest, RoutinesWithoutOwnerLiveOnTheSceneHost) {
    int before = 0;
    // Without an owner the routine runs on the shared CoroutineManager, which lives in the active
    // scene. Its delay of 2 s needs 8 frames, so it is still pending when the scene changes.
    auto handle = CoroutineManagerExtensions::StartCoroutine(CoroutineManager::RunDelayedCoroutine(2, [&] { ++before; }));
    EXPECT_TRUE(handle.Running());
    CoroutineManager* first = CoroutineManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GameObject().Name(), "CoroutineManager");
    EXPECT_EQ(first->GameObject().GetScene(), &engine::SceneManager::ActiveScene());

    engine::SceneManager::RegisterSceneBuilder("RoutinesB", [](engine::Scene&) {});
    // Loading another scene takes the host and its routines with it. The next start has to get a
    // new host in RoutinesB, and before stays 0 although more than 8 frames pass in total.
    engine::SceneManager::LoadScene("RoutinesB");
    Frames(1);
    EXPECT_FALSE(handle.Running());

    int after = 0;
    // A null owner is handled like an omitted one.
    auto second = CoroutineManagerExtensions::StartCoroutine(CoroutineManager::RunDelayedCoroutine(0.5f, [&] { ++after; }),
                                                             nullptr);
    CoroutineManager* host2 = CoroutineManager::Instance();
    ASSERT_NE(host2, nullptr);
    EXPECT_EQ(host2->GameObject().GetScene()->Name(), "RoutinesB");
    EXPECT_EQ(host2->GameObject().Name(), "CoroutineManager");
    Frames(10);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(second.Running());
}

TEST_F(RoutinesTest, DestroyedOwnerFallsBackToTheSharedHost) {
    engine::Destroy(host);
    int calls = 0;
    // The pointer to the destroyed component is still given as the owner, both here and to
    // StopCoroutine. Both calls have to turn to the shared host, or the action would not start or
    // could not be stopped.
    auto handle = CoroutineManagerExtensions::StartCoroutine(CoroutineManager::RunDelayedInFramesCoroutine([&] { ++calls; }),
                                                             host);
    EXPECT_TRUE(handle.Running());
    CoroutineManagerExtensions::StopCoroutine(handle, host);
    Frames(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(RoutinesTest, SecondHostComponentDestroysItsObject) {
    // Instance() is called first so that a shared host exists. The component added below is then
    // the second one, and its whole object is gone as soon as AddComponent returns.
    CoroutineManager* shared = CoroutineManager::Instance();
    auto* extra = engine::SceneManager::ActiveScene().CreateObject("extra");
    extra->AddComponent<CoroutineManager>();
    EXPECT_FALSE(extra->Alive());
    EXPECT_EQ(CoroutineManager::Instance(), shared);
}

TEST_F(RoutinesTest, NoHostOnceTheHostHasSeenTheQuit) {
    runtime->Quit();  // no host yet: the flag stays clear
    ASSERT_NE(CoroutineManager::Instance(), nullptr);
    // This time a host is there to see the quit. The flag outlasts the object destroyed on the
    // next line, so Instance() answers null instead of making a new host.
    runtime->Quit();
    engine::Destroy(&CoroutineManager::Instance()->GameObject());
    EXPECT_EQ(CoroutineManager::Instance(), nullptr);
    engine::LogCapture log;
    int calls = 0;
    // A delay of 0 frames normally runs the action inside the start call, so a count of 0 shows
    // that the routine never began.
    auto handle = CoroutineManagerExtensions::StartCoroutine(CoroutineManager::RunDelayedInFramesCoroutine([&] { ++calls; }, 0));
    EXPECT_FALSE(handle.Running());
    EXPECT_EQ(calls, 0);
    CoroutineManagerExtensions::StopCoroutine(handle);  // nothing to stop on, and no crash
}

TEST_F(RoutinesTest, SecondNameIsTheSameRunner) {
    int calls = 0;
    // The names in the shorter namespace must reach the same code and state: the routine is
    // stopped before its second frame, and the clock function has the same address under both
    // names.
    auto handle = DoredUvuraz::Utilities::CoroutineManagerExtensions::StartCoroutine(
        DoredUvuraz::Utilities::CoroutineManager::RunDelayedInFramesCoroutine([&] { ++calls; }, 2));
    DoredUvuraz::Utilities::CoroutineManagerExtensions::StopCoroutine(handle);
    Frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(&DoredUvuraz::Utilities::TimeHelper::UnscaledDeltaTimeFunc(), &TimeHelper::UnscaledDeltaTimeFunc());
}

TEST_F(RoutinesTest, WaitAndDoUtilUsesGameOrRealTime) {
    int game = 0;
    int real = 0;
    engine::Time::timeScale = 0;
    // Both waits are 0.5 s, which is 2 frames of real time. Three frames at scale 0 therefore
    // finish the real one and leave the other waiting.
    WaitAndDoUtil::WaitAndDo(host, 0.5f, [&] { ++game; });
    WaitAndDoUtil::WaitAndDoRealtime(host, 0.5f, [&] { ++real; });
    Frames(3);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
}

}  // namespace
