// The 30-level challenge's transitions, timers and cooldown on a controlled wall clock.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "engine/Runtime.h"
#include "platform/SettingsStore.h"
#include "shell/Challenge30Controller.h"
#include "state/PlayerPrefsManager.h"
#include "tests/shell/SceneTransitionTestSupport.h"

namespace {

using namespace std::chrono_literals;
using C = Challenge30Controller;
using S = Challenge30State;

// Adds direct access to the saved values, past the controller, so that tests can prepare states
// and read stamps in their stored form.
class Challenge30Test : public shelltest::ShellRoadTest {
protected:
    static std::string Stored(const char* key) { return platform::SettingsStore::Current().GetString(key); }
    static void Store(const char* key, int value) { platform::SettingsStore::Current().SetInt(key, value); }
};

TEST_F(Challenge30Test, FreshInstallBecomesReadyOncePastTheStartLevel) {
    EXPECT_EQ(C::State(), S::NotReady);
    // The coded start level is 7 and has to be passed: 7 is not enough, 8 is.
    SetReached(7);
    C::CheckState();
    EXPECT_EQ(C::State(), S::NotReady);
    SetReached(8);
    // Reaching a level does not change the state by itself; the transition happens in CheckState.
    C::CheckState();
    EXPECT_EQ(C::State(), S::Ready);
    // Pins the saved form: Ready is stored as 1, so renumbering the states would change the
    // meaning of existing saves.
    EXPECT_EQ(store->GetInt("challenge30_state"), 1);
}

TEST_F(Challenge30Test, AcceptedChallengeIsEarnedInTimeAndFailsAfterIt) {
    int started = 0;
    C::ChallengeStarted.Add([&] { ++started; });
    // Starts at 1 so that the reset to 0 on acceptance can be seen.
    Store(C::KEY_CHALLENGE30_REJECT_CNT, 1);
    SetReached(40);
    C::AcceptChallenge();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(C::State(), S::Active);
    EXPECT_EQ(C::GetChallangeStartLevel(), 40);
    EXPECT_EQ(C::GetFinishedLevelCount(), 0);
    EXPECT_EQ(C::GetRejectCount(), 0);
    EXPECT_EQ(C::ChallengeDuration(), 3min);

    clock.Advance(1min);
    EXPECT_EQ(C::GetRemainingTime(), 2min);
    // Finished levels are counted from the level at acceptance: 69 - 40 = 29 is one short of the
    // 30 required, and 70 - 40 = 30 earns the reward.
    SetReached(69);
    C::CheckState();
    EXPECT_EQ(C::State(), S::Active);
    SetReached(70);
    C::CheckState();
    EXPECT_EQ(C::State(), S::RewardEarned);
    C::CheckState();
    EXPECT_EQ(C::State(), S::RewardEarned);  // stays until claimed

    // Again, this time the three minutes pass first: expiry wins over finished levels.
    SetReached(40);
    C::AcceptChallenge();
    SetReached(70);
    clock.Advance(3min + 1s);
    // The maximum span is the mark for "expired", not a long remaining time. Code that compares
    // remaining times has to test for it first.
    EXPECT_EQ(C::GetRemainingTime(), C::TimeSpan::max());
    C::CheckState();
    EXPECT_EQ(C::State(), S::Failed);
    C::SetReadyAfterFail();
    EXPECT_EQ(C::State(), S::Ready);
    EXPECT_FALSE(Stored(C::KEY_CHALLENGE30_REWARD_TIME).empty());
}

TEST_F(Challenge30Test, ClockAtOrBeforeTheStartOrMissingStartTimeExpires) {
    struct Case {
        const char* name;
        std::chrono::seconds clockMove;
        bool dropStartTime;
    } cases[] = {
        {"clock set back", -1h, false},
        {"clock at the start", 0s, false},
        {"start time missing", 10s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same moment, because the case before may have moved the clock.
        clock.Set(shelltest::T0);
        C::AcceptChallenge();
        if (c.dropStartTime) store->DeleteKey(C::KEY_CHALLENGE30_START_TIME);
        clock.Advance(c.clockMove);
        C::CheckState();
        EXPECT_EQ(C::State(), S::Failed);
    }
    // A start time that cannot be read is treated like a missing one.
    store->SetString(C::KEY_CHALLENGE30_START_TIME, "not a date");
    EXPECT_EQ(C::GetRemainingTime(), C::TimeSpan::max());
}

TEST_F(Challenge30Test, RejectionsStampTheFirstOnlyAndCooldownIsStrict) {
    SetReached(8);
    C::CheckState();
    ASSERT_EQ(C::State(), S::Ready);
    C::RejectChallenge();
    const std::string firstStamp = Stored(C::KEY_CHALLENGE30_REWARD_TIME);
    EXPECT_FALSE(firstStamp.empty());
    EXPECT_EQ(C::State(), S::Rejected);

    clock.Advance(3min);
    C::CheckState();
    EXPECT_EQ(C::State(), S::Rejected);  // exactly the cooldown is not more than it
    C::RejectChallenge();                 // a second rejection keeps the first stamp
    EXPECT_EQ(Stored(C::KEY_CHALLENGE30_REWARD_TIME), firstStamp);
    EXPECT_EQ(C::GetRejectCount(), 2);
    // Now 3 minutes and 1 second after the first rejection but only 1 second after the second, so
    // Ready shows which stamp counts.
    clock.Advance(1s);
    C::CheckState();
    EXPECT_EQ(C::State(), S::Ready);  // counted from the first rejection
    EXPECT_EQ(C::GetRejectCount(), 2);

    // A claimed reward cools down from the claim; a stamp that does not read ends it.
    int rewarded = 0;
    // The event must fire after the new state is in place, so that listeners already read
    // RewardClaimed.
    C::ChallengeRewarded.Add([&] {
        ++rewarded;
        EXPECT_EQ(C::State(), S::RewardClaimed);
    });
    C::SetRewardClaimed();
    EXPECT_EQ(rewarded, 1);
    C::CheckState();
    EXPECT_EQ(C::State(), S::RewardClaimed);
    clock.Advance(3min + 1s);
    C::CheckState();
    EXPECT_EQ(C::State(), S::Ready);
    C::SetRewardClaimed();
    // With no readable stamp there is nothing to wait for, and the next check goes straight to
    // Ready.
    store->SetString(C::KEY_CHALLENGE30_REWARD_TIME, "garbage");
    C::CheckState();
    EXPECT_EQ(C::State(), S::Ready);
}

TEST_F(Challenge30Test, RemoteSpansAreReadOncePerRun) {
    Remote("challenge_30_duration_android", "10");
    Remote("challenge_30_cooldown_android", "1");
    // This first read fixes the duration for the rest of the run, which is why the later 20 has no
    // effect.
    EXPECT_EQ(C::ChallengeDuration(), 10min);
    Remote("challenge_30_duration_android", "20");
    Remote("challenge_30_level_count_android", "5");
    EXPECT_EQ(C::ChallengeDuration(), 10min);
    EXPECT_EQ(C::ChallengeLevelCount(), 5);  // the level count is read at each use
    C::RejectChallenge();
    // One second more than the one-minute cooldown, since the comparison is strict.
    clock.Advance(61s);
    C::CheckState();
    EXPECT_EQ(C::State(), S::Ready);

    // The old runtime is destroyed before the new one is built; assigning directly would have both
    // alive for a moment. The new run drops the remembered spans.
    runtime.reset();
    runtime = std::make_unique<engine::Runtime>();
    Remote("challenge_30_duration_android", "20");
    EXPECT_EQ(C::ChallengeDuration(), 20min);
}

TEST_F(Challenge30Test, RemainingTimeSaturatesInsteadOfWrapping) {
    // A limit of two billion minutes does not overflow, and stays "time left".
    Remote("challenge_30_duration_android", "2147483647");
    C::AcceptChallenge();
    clock.Advance(1min);
    // The limit is 128849018820 seconds, too large for 32 bits, and in nanoseconds it would exceed
    // 64 bits as well.
    EXPECT_EQ(C::GetRemainingTime(), std::chrono::minutes(2147483647) - 1min);
    C::CheckState();
    EXPECT_EQ(C::State(), S::Active);
}

TEST_F(Challenge30Test, CenturiesBetweenStartAndClockMeanTheTimeRanOut) {
    // The state is written directly because accepting a challenge would stamp the current clock as
    // its start.
    Store(C::KEY_CHALLENGE30_STATE, static_cast<int>(S::Active));
    const platform::WallClock::TimePoint longAgo{std::chrono::seconds(-6'900'000'000LL)};  // 1751
    // The two moments lie 13.8 billion seconds apart, about 437 years. In nanoseconds each fits
    // into 64 bits, but their difference does not, so a plain subtraction could wrap and look like
    // time left.
    const platform::WallClock::TimePoint farAhead{std::chrono::seconds(6'900'000'000LL)};  // 2188
    PlayerPrefsManager::SetDateTimeValue(C::KEY_CHALLENGE30_START_TIME, longAgo);
    platform::WallClock::TimePoint readBack;
    // Shows that the old date can be read back; otherwise the expiry below could come from an
    // unreadable start time.
    ASSERT_TRUE(PlayerPrefsManager::TryGetDateTimeValue(C::KEY_CHALLENGE30_START_TIME, readBack));
    clock.Set(farAhead);
    EXPECT_EQ(C::GetRemainingTime(), C::TimeSpan::max());
    C::CheckState();
    EXPECT_EQ(C::State(), S::Failed);
}

TEST_F(Challenge30Test, DamagedStoredValuesDoNotStopTheCheck) {
    Store(C::KEY_CHALLENGE30_STATE, 99);
    // An unknown state number is left as it is, neither reset nor moved on.
    C::CheckState();
    EXPECT_EQ(store->GetInt(C::KEY_CHALLENGE30_STATE), 99);
    Store(C::KEY_CHALLENGE30_STATE, static_cast<int>(S::Active));
    Store(C::KEY_CHALLENGE30_START_LEVEL, std::numeric_limits<int>::min());
    PlayerPrefsManager::SetDateTimeValue(C::KEY_CHALLENGE30_START_TIME, platform::WallClock::Now());
    // One second past the start, because a clock still at the start would count as expired and
    // fail the challenge.
    clock.Advance(1s);
    // The level reached minus the smallest int does not fit into an int, so the count stops at the
    // maximum. That is more than the required 30, and the reward is earned.
    EXPECT_EQ(C::GetFinishedLevelCount(), std::numeric_limits<int>::max());
    C::CheckState();
    EXPECT_EQ(C::State(), S::RewardEarned);
}

}  // namespace
