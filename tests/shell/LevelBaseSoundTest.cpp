// The level base class's sound helpers: counts, spacing by the variation named group + "1",
// the two time bases, cancellation, and loops that outlive their scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/audio/SoundManager.h"
#include "shell/LevelBase.h"
#include "tests/support/EngineFixture.h"

using engine::SoundManager;

namespace {

// Checks when a level's sound loops and chains play, by running the engine loop for set spans and
// reading the play times back from the SoundManager history. SetUp registers the groups and loads
// a scene with one probe level; each test then starts a helper on it, advances time and counts
// plays per group. PlaySoundLoop runs on game time and ends with its level, while
// PlaySoundLoopAsync and PlaySoundConsecutively run on real time and end through a token. An
// endless async loop must therefore be cancelled, and given time to notice, before its test ends.
class SoundProbeLevel : public LevelBase {
    ZERBIN_COMPONENT(SoundProbeLevel)
};

// 1/64 s frames: waits of 0.25 s and 0.5 s are whole frames on both clocks.
constexpr double FRAME = 1.0 / 64;

class LevelBaseSoundTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Loop::SetFrameLength(FRAME);
        // The spacing comes from "g1" whichever variation plays.
        SoundManager::AddGroup({"g", "", 1, 0, {{"g2", 0.2f, ""}, {"g1", 0.5f, ""}}, ""});
        // Lengths of 0.7, 0.3 and 0.25 s put the starts of a chain a, b, c at 0, 0.7 and 1.0 s.
        SoundManager::AddGroup({"a", "", 1, 0, {{"a1", 0.7f, ""}}, ""});
        SoundManager::AddGroup({"b", "", 1, 0, {{"b1", 0.3f, ""}}, ""});
        SoundManager::AddGroup({"c", "", 1, 0, {{"c1", 0.25f, ""}}, ""});
        // A length of zero makes each wait zero, the case where a loop could spin without giving
        // up the frame.
        SoundManager::AddGroup({"silent", "", 1, 0, {{"silent1", 0.0f, ""}}, ""});
        LoadScene("LevelSound", [](engine::Scene& s) { s.CreateObject("Level")->AddComponent<SoundProbeLevel>(); });
        level = engine::SceneManager::ActiveScene().FindComponent<SoundProbeLevel>();
        ASSERT_NE(level, nullptr);
    }
    void TearDown() override {
        // The time scale is static, so a test that stops early while it is 0 would otherwise
        // freeze game time for the next one.
        engine::Time::timeScale = 1;
        EngineTest::TearDown();
    }

    static void RunSeconds(double seconds) { engine::Loop::RunFor(seconds); }
    // Keeps the order of the history, so differences between neighbours are the gaps between
    // plays.
    static std::vector<double> RealTimes(const std::string& group) {
        std::vector<double> out;
        for (const auto& r : SoundManager::History())
            if (r.group == group) out.push_back(r.realTime);
        return out;
    }
    static std::vector<double> GameTimes(const std::string& group) {
        std::vector<double> out;
        for (const auto& r : SoundManager::History())
            if (r.group == group) out.push_back(r.gameTime);
        return out;
    }
    static int Plays(const std::string& group) { return static_cast<int>(RealTimes(group).size()); }

    SoundProbeLevel* level = nullptr;
};

TEST_F(LevelBaseSoundTest, PlaySoundLoopCountsAndSpacingInGameTime) {
    // A negative count is endless: in 2.6 s with 0.5 s gaps it plays at 0, 0.5, 1.0, 1.5, 2.0 and
    // 2.5, which is 6 plays. Counts 0 to 2 get 3 s, enough for a surplus play to show.
    struct Case {
        int count;
        double seconds;
        int plays;
    } cases[] = {{0, 3, 0}, {1, 3, 1}, {2, 3, 2}, {-1, 2.6, 6}, {-3, 2.6, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        SoundManager::ClearHistory();
        // A new scene for each case ends the endless loop of the case before, whose plays would
        // otherwise be counted here too.
        LoadScene("LevelSound", [](engine::Scene& s) { s.CreateObject("Level")->AddComponent<SoundProbeLevel>(); });
        auto* fresh = engine::SceneManager::ActiveScene().FindComponent<SoundProbeLevel>();
        fresh->PlaySoundLoop("g", c.count);
        RunSeconds(c.seconds);
        const std::vector<double> times = GameTimes("g");
        ASSERT_EQ(static_cast<int>(times.size()), c.plays);
        // Starts at 1 because a gap needs two plays; with none or one the body does not run.
        for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.5, 1e-6);
    }
}

TEST_F(LevelBaseSoundTest, EndlessGameTimeLoopStopsWithItsLevel) {
    level->PlaySoundLoop("g", -1);
    // Plays fall at 0, 0.5 and 1.0 s; the next would be due at 1.5 s, well within the 2 s run
    // after the level is destroyed.
    RunSeconds(1.1);
    EXPECT_EQ(Plays("g"), 3);
    engine::Destroy(level->GameObject());
    RunSeconds(2);
    EXPECT_EQ(Plays("g"), 3);
}

TEST_F(LevelBaseSoundTest, TimeScaleZeroHoldsTheGameTimeLoopOnly) {
    engine::CancellationTokenSource cts;
    level->PlaySoundLoop("g", -1);
    level->PlaySoundLoopAsync("c", cts.Token(), -1);
    RunSeconds(0.1);
    engine::Time::timeScale = 0;  // the hint panel is open
    RunSeconds(2);
    EXPECT_EQ(Plays("g"), 1);
    EXPECT_EQ(Plays("c"), 9);  // 0, 0.25, ..., 2.0
    engine::Time::timeScale = 1;
    // Game time stood at 0.1 s during the pause, so this brings it to about 0.55 s, just past the
    // second play at 0.5 s.
    RunSeconds(0.45);
    EXPECT_EQ(Plays("g"), 2);
    cts.Cancel();
    // Longer than the 0.25 s wait of "c", so the cancelled loop reaches its check and ends inside
    // this test.
    RunSeconds(0.3);
}

TEST_F(LevelBaseSoundTest, AsyncLoopPlaysItsCountAndCompletesAfterTheLastWait) {
    engine::CancellationTokenSource cts;
    engine::Task<> loop = level->PlaySoundLoopAsync("g", cts.Token(), 5);
    EXPECT_EQ(Plays("g"), 1);  // the first play happens inside the call
    // The five plays fall at 0 to 2.0 s, but the loop also waits after the last one, until 2.5 s.
    // At 2.4 s all have played and the task is still open; at 2.6 s it is done.
    RunSeconds(2.4);
    EXPECT_EQ(Plays("g"), 5);
    EXPECT_FALSE(loop.IsCompleted());
    RunSeconds(0.2);
    EXPECT_TRUE(loop.IsCompleted());
    RunSeconds(2);
    EXPECT_EQ(Plays("g"), 5);
    const std::vector<double> times = RealTimes("g");
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.5, 1e-6);
}

TEST_F(LevelBaseSoundTest, AsyncLoopWithCountZeroPlaysNothing) {
    engine::Task<> loop = level->PlaySoundLoopAsync("g", engine::CancellationToken::None(), 0);
    // Checked before a frame has run: with nothing to play, the task finishes inside the call.
    EXPECT_TRUE(loop.IsCompleted());
    RunSeconds(2);
    EXPECT_EQ(Plays("g"), 0);
}

TEST_F(LevelBaseSoundTest, EndlessAsyncLoopStopsAtTheFirstCheckAfterCancellation) {
    for (int count : {-1, -2}) {
        SCOPED_TRACE("count " + std::to_string(count));
        SoundManager::ClearHistory();
        engine::CancellationTokenSource cts;
        engine::Task<> loop = level->PlaySoundLoopAsync("g", cts.Token(), count);
        RunSeconds(1.2);  // plays at 0, 0.5 and 1.0
        cts.Cancel();
        EXPECT_FALSE(loop.IsCompleted());  // the wait under way runs out first
        // Cancelled at 1.2 s, the loop notices when its wait ends at 1.5 s; this runs to 1.6 s. It
        // then completes normally, since cancellation does not count as a fault.
        RunSeconds(0.4);
        EXPECT_TRUE(loop.IsCompleted());
        EXPECT_FALSE(loop.IsFaulted());
        RunSeconds(2);
        EXPECT_EQ(Plays("g"), 3);
    }
}

TEST_F(LevelBaseSoundTest, AsyncLoopOutlivesItsScene) {
    engine::CancellationTokenSource cts;
    engine::Task<> loop = level->PlaySoundLoopAsync("g", cts.Token(), -1);
    // The level's scene is replaced here, so the level pointer must not be used from this point
    // on; only the token still reaches the loop.
    LoadScene("Elsewhere", [](engine::Scene& s) { s.CreateObject("Camera"); });
    RunSeconds(1.1);
    EXPECT_EQ(Plays("g"), 3);
    cts.Cancel();
    RunSeconds(1);
    EXPECT_EQ(Plays("g"), 3);
    EXPECT_TRUE(loop.IsCompleted());
}

TEST_F(LevelBaseSoundTest, SilentVariationPlaysOncePerFrameInsteadOfSpinning) {
    engine::CancellationTokenSource cts;
    level->PlaySoundLoopAsync("silent", cts.Token(), -1);
    Frames(10);
    // One play inside the call and one in each of the 10 frames.
    EXPECT_EQ(Plays("silent"), 11);
    level->PlaySoundConsecutively({"silent", "silent", "silent"}, cts.Token());
    // Read after the chain has started, so the chain's first play is already in the count.
    const int before = Plays("silent");
    Frames(1);
    EXPECT_LE(Plays("silent"), before + 2);  // one loop play and one chain play per frame
    cts.Cancel();
    Frames(2);
}

TEST_F(LevelBaseSoundTest, ConsecutiveGroupsWaitEachVariationInWholeMilliseconds) {
    // Frames of 1 ms make a single millisecond visible. 0.7f is slightly below 0.7, so cutting it
    // down instead of rounding could give 699 ms, which 1/64 s frames would hide.
    engine::Loop::SetFrameLength(0.001);
    level->PlaySoundConsecutively({"a", "b", "c"}, engine::CancellationToken::None());
    RunSeconds(2);
    const double a = RealTimes("a").at(0);
    EXPECT_NEAR(RealTimes("b").at(0) - a, 0.700, 1e-9);  // 0.7 s is 700 ms, not 699
    EXPECT_NEAR(RealTimes("c").at(0) - a, 1.000, 1e-9);
}

TEST_F(LevelBaseSoundTest, ConsecutiveGroupsStopAfterTheWaitThatSawCancellation) {
    {
        engine::CancellationTokenSource cts;
        level->PlaySoundConsecutively({"a", "b", "c"}, cts.Token());
        // Cancels inside the 0.7 s wait of "a"; the chain looks at the token when that wait ends
        // and starts neither "b" nor "c".
        RunSeconds(0.3);
        cts.Cancel();
        RunSeconds(2);
        EXPECT_EQ(Plays("a"), 1);
        EXPECT_EQ(Plays("b") + Plays("c"), 0);
    }
    {
        SCOPED_TRACE("cancelled before the call");
        SoundManager::ClearHistory();
        engine::CancellationTokenSource cts;
        // The token is looked at after a wait, not before the first play, so "b" still sounds once
        // even though it was cancelled beforehand.
        cts.Cancel();
        level->PlaySoundConsecutively({"b", "c"}, cts.Token());
        RunSeconds(1);
        EXPECT_EQ(Plays("b"), 1);
        EXPECT_EQ(Plays("c"), 0);
    }
}

}  // namespace
