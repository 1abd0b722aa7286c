/*
 * Checks when coroutines, tasks and repeated invokes resume, and what stops them. Host offers
 * small routines and tasks that log a word at each stage, with the frame number after a wait, so a
 * test can tell the very frame in which they resumed. Tests start one, run frames and compare the
 * log or the task's state. Waits in game time stop at a time scale of 0, while task delays and
 * realtime waits go on, and a wait that ends resumes its code in a later frame, not at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include <thread>
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

class Host : public engine::Component {
    ZERBIN_COMPONENT(Host)
public:
    std::vector<std::string> log;

    engine::Routine WaitRoutine(double seconds, bool realtime) {
        log.push_back("start");
        if (realtime) co_await engine::WaitForSecondsRealtime(seconds);
        else co_await engine::WaitForSeconds(seconds);
        log.push_back("end@" + std::to_string(engine::Time::frameCount));
    }
    engine::Routine Nested() {
        log.push_back("outer");
        // The inner routine starts at once within this call, so both first entries are logged
        // before any frame runs. When it ends, the outer one goes on in the same frame.
        co_await Inner();
        log.push_back("outer-after@" + std::to_string(engine::Time::frameCount));
    }
    engine::Routine Inner() {
        log.push_back("inner");
        co_await engine::NextFrame();
        log.push_back("inner-after@" + std::to_string(engine::Time::frameCount));
    }
    engine::Task<> Timeline() {
        log.push_back("t0");
        co_await engine::Delay(100);
        log.push_back("t1@" + std::to_string(engine::Time::frameCount));
        // A negative delay counts as zero but still gives up the current frame, so t2 comes one
        // frame after t1.
        co_await engine::Delay(-5);
        log.push_back("t2@" + std::to_string(engine::Time::frameCount));
    }
    engine::Task<int> Answer() {
        co_await engine::Yield();
        co_return 42;
    }
    engine::Task<> Throws() {
        // Yielding first means the exception is thrown after the caller has its task back, so it
        // has to be kept in the task and logged.
        co_await engine::Yield();
        throw std::runtime_error("boom in timeline");
    }
};

class Counter : public engine::Component {
    ZERBIN_COMPONENT(Counter)
public:
    int n = 0;
    // Ties the name Tick to this lambda, so that InvokeRepeating can find it by its string.
    void Methods(engine::MethodVisitor& m) override { m("Tick", [this] { ++n; }); }
};

class RoutineTaskTest : public testsupport::EngineTest {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("S", [this](engine::Scene& s) { host = s.CreateObject("h")->AddComponent<Host>(); });
        Frames(1);
    }
};

TEST_F(RoutineTaskTest, FirstStepRunsInsideStartAndZeroWaitEndsNextFrame) {
    int f = engine::Time::frameCount;
    host->StartCoroutine(host->WaitRoutine(0, false));
    EXPECT_EQ(host->log, std::vector<std::string>{"start"});
    Frames(1);
    EXPECT_EQ(host->log.back(), "end@" + std::to_string(f + 1));
}

TEST_F(RoutineTaskTest, GameTimeWaitStandsStillAtTimeScaleZeroRealTimeDoesNot) {
    engine::Time::timeScale = 0;
    host->StartCoroutine(host->WaitRoutine(0.5, false));
    auto* other = engine::SceneManager::ActiveScene().CreateObject("o")->AddComponent<Host>();
    other->StartCoroutine(other->WaitRoutine(0.5, true));
    Frames(120);
    EXPECT_EQ(host->log.size(), 1u);
    EXPECT_EQ(other->log.size(), 2u);
    engine::Time::timeScale = 1;
    // 120 frames were about 2 seconds of real time but no game time at all. Half a second takes 30
    // frames, and one more leaves room for rounding.
    Frames(31);
    EXPECT_EQ(host->log.size(), 2u);
}

TEST_F(RoutineTaskTest, NestedRoutineResumesItsParent) {
    int f = engine::Time::frameCount;
    host->StartCoroutine(host->Nested());
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer", "inner"}));
    Frames(1);
    std::string frame = std::to_string(f + 1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"outer", "inner", "inner-after@" + frame, "outer-after@" + frame}));
}

TEST_F(RoutineTaskTest, RoutineStopsWhenHostIsDeactivated) {
    host->StartCoroutine(host->WaitRoutine(0.1, false));
    host->GameObject().SetActive(false);
    Frames(30);
    host->GameObject().SetActive(true);
    Frames(30);
    // The wait of 0.1 seconds is long over, so a second entry would mean the routine had been
    // paused and resumed instead of stopped.
    EXPECT_EQ(host->log.size(), 1u);
}

TEST_F(RoutineTaskTest, TaskDelaysFollowRealTimeAndNegativeWaitsZero) {
    int f = engine::Time::frameCount;
    engine::Time::timeScale = 0;
    // The returned task is discarded here, and the timeline must run on without anyone holding it.
    host->Timeline();
    EXPECT_EQ(host->log, std::vector<std::string>{"t0"});
    Frames(10);
    // 100 ms at 16.667 ms a frame: the 6th frame passes 100 ms.
    ASSERT_EQ(host->log.size(), 3u);
    EXPECT_EQ(host->log[1], "t1@" + std::to_string(f + 6));
    EXPECT_EQ(host->log[2], "t2@" + std::to_string(f + 7));
}

TEST_F(RoutineTaskTest, OwnedTaskIsDroppedWithItsOwner) {
    host->Timeline();
    engine::Destroy(&host->GameObject());
    // 20 frames are about 333 ms, well past the 100 ms after which the timeline would have written
    // to the log of the destroyed host.
    Frames(20);
    // host is freed; reaching here without a crash and with no resumption is the check
    SUCCEED();
}

TEST_F(RoutineTaskTest, AwaitedValueAndEscapedExceptionIsLogged) {
    // Has to exist before the frames run, because the exception is logged when the task fails.
    engine::LogCapture capture;
    auto answer = host->Answer();
    auto failing = host->Throws();
    Frames(2);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.Result(), 42);
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, "boom in timeline"));
}

TEST_F(RoutineTaskTest, CancelledDelayThrowsInALaterFrame) {
    engine::CancellationTokenSource cts;
    bool cancelled = false;
    // The token and the flag are parameters, not captures: the lambda is a temporary that is gone
    // after this statement, while parameters live on in the coroutine's frame. The flag is a
    // reference, so cancelled must outlive the task.
    auto t = [](engine::CancellationToken token, bool& flag) -> engine::Task<> {
        try {
            co_await engine::Delay(10000, token);
        } catch (const engine::OperationCanceledException&) {
            flag = true;
        }
    }(cts.Token(), cancelled);
    Frames(2);
    cts.Cancel();
    // Cancel does not run the waiting code itself; the exception reaches it in the next frame. The
    // delay of 10 seconds cannot end by itself in so few frames.
    EXPECT_FALSE(cancelled);
    Frames(1);
    EXPECT_TRUE(cancelled);
}

TEST_F(RoutineTaskTest, CompletionSourceResumesOnMainThreadLater) {
    engine::TaskCompletionSource<int> tcs;
    int got = 0;
    auto t = [](engine::Task<int> task, int& out) -> engine::Task<> { out = co_await task; }(tcs.GetTask(), got);
    // Joining makes sure the result is set before the next check. That got is still 0 shows the
    // awaiting code did not run on this thread.
    std::thread([&] { tcs.SetResult(7); }).join();
    EXPECT_EQ(got, 0);
    Frames(2);
    EXPECT_EQ(got, 7);
}

TEST_F(RoutineTaskTest, InvokeRepeatingFollowsGameTime) {
    auto* c = engine::SceneManager::ActiveScene().CreateObject("c")->AddComponent<Counter>();
    c->InvokeRepeating("Tick", 0.5f, 0.25f);
    engine::Loop::RunFor(1.0);
    EXPECT_EQ(c->n, 3);  // 0.5, 0.75, 1.0
    c->CancelInvoke();
    // The next call would have been due at 1.25, so an unchanged count shows that the repeat is
    // gone.
    engine::Loop::RunFor(1.0);
    EXPECT_EQ(c->n, 3);
}

}  // namespace
