// Waits that name their time base: Wait(…, RealTime) and Wait(…, GameTime) in owned tasks.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace std::chrono_literals;

// Writes a line to its log when a wait ends, mostly with the frame number, so tests can check the
// exact frame of resumption. The tests drop the returned tasks; the coroutines carry on without
// them.
class Waiter : public engine::Component {
    ZERBIN_COMPONENT(Waiter)
public:
    std::vector<std::string> log;
    engine::CancellationTokenSource cts;

    engine::Task<> RealThenGame() {
        co_await engine::Wait(100ms, engine::RealTime);
        log.push_back("real@" + std::to_string(engine::Time::frameCount));
        // This wait starts in the frame in which the first one ended, so its time adds to the
        // frames already passed.
        co_await engine::Wait(0.5s, engine::GameTime);
        log.push_back("game@" + std::to_string(engine::Time::frameCount));
    }
    engine::Task<> GameOnly(std::chrono::milliseconds length) {
        co_await engine::Wait(length, engine::GameTime);
        log.push_back("game@" + std::to_string(engine::Time::frameCount));
    }
    engine::Task<> Cancellable() {
        try {
            co_await engine::Wait(10s, engine::GameTime, cts.Token());
            log.push_back("waited");
        } catch (const engine::OperationCanceledException&) {
            log.push_back("cancelled");
        }
    }
};

class WaitTest : public testsupport::EngineTest {
protected:
    Waiter* waiter = nullptr;
    // The engine has to be set up before a scene can be loaded. One frame is run so that a test
    // reads its starting frame number from a running scene.
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("S", [this](engine::Scene& s) { waiter = s.CreateObject("w")->AddComponent<Waiter>(); });
        Frames(1);
    }
};

TEST_F(WaitTest, RealTimeCountsFramesAndGameTimeCountsScaledSeconds) {
    const int f = engine::Time::frameCount;
    waiter->RealThenGame();
    Frames(40);
    // 100 ms is passed in the 6th frame; half a second of game time is 30 frames more.
    ASSERT_EQ(waiter->log.size(), 2u);
    EXPECT_EQ(waiter->log[0], "real@" + std::to_string(f + 6));
    EXPECT_EQ(waiter->log[1], "game@" + std::to_string(f + 36));
}

// At 60 frames a second 500 ms are 30 frames. Ten pass before the stop and twenty after it, and
// the 100 frozen frames still raise the frame number: 10 + 100 + 20 = 130.
TEST_F(WaitTest, GameTimeWaitStandsStillWhileTheTimeScaleIsZero) {
    const int f = engine::Time::frameCount;
    waiter->GameOnly(500ms);
    Frames(10);
    engine::Time::timeScale = 0;
    Frames(100);
    EXPECT_TRUE(waiter->log.empty());
    engine::Time::timeScale = 1;
    Frames(25);
    ASSERT_EQ(waiter->log.size(), 1u);
    EXPECT_EQ(waiter->log[0], "game@" + std::to_string(f + 130));
}

// Even a wait that is already over does not resume inside the call; the log stays empty until the
// next frame.
TEST_F(WaitTest, ZeroOrNegativeGameTimeWaitsOneFrame) {
    const int f = engine::Time::frameCount;
    waiter->GameOnly(-5ms);
    EXPECT_TRUE(waiter->log.empty());
    Frames(1);
    ASSERT_EQ(waiter->log.size(), 1u);
    EXPECT_EQ(waiter->log[0], "game@" + std::to_string(f + 1));
}

TEST_F(WaitTest, CancelledGameTimeWaitThrowsInALaterFrame) {
    waiter->Cancellable();
    Frames(3);
    // Cancelling does not run the waiting coroutine on the spot. The exception arrives with the
    // next frame, long before the 10 s are over.
    waiter->cts.Cancel();
    EXPECT_TRUE(waiter->log.empty());
    Frames(1);
    EXPECT_EQ(waiter->log, std::vector<std::string>{"cancelled"});
}

TEST_F(WaitTest, GameTimeWaitOfADestroyedOwnerNeverResumes) {
    waiter->GameOnly(100ms);
    engine::Destroy(&waiter->GameObject());
    // 100 ms would be over after six frames, so 30 go well past it. The waiter pointer must not be
    // read after this, so the log cannot be checked.
    Frames(30);
    SUCCEED();  // the owner is freed: a resumption would touch freed memory (sanitizer build)
}

}  // namespace
