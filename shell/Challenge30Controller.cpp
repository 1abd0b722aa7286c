/*
 * Moves a timed level challenge through its stored states. CheckState compares the reached level
 * and the clock with the stored start level and dates and makes at most one transition per call;
 * accepting, refusing, claiming and leaving a failure write the other states. Values that belong
 * together are written under one SaveGroup, and events are raised after it has closed. The time
 * limit and cooldown are cached for the run, while the level numbers are asked from the remote
 * configuration at each use.
 */
#include "shell/Challenge30Controller.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/Runtime.h"
#include "platform/SettingsStore.h"
#include "services/remoteconfig/FirebaseRemoteConfigController.h"
#include "state/PlayerPrefsManager.h"

namespace {

using TimeSpan = Challenge30Controller::TimeSpan;

struct Spans {
    TimeSpan duration;
    TimeSpan cooldown;
};
std::optional<Spans> g_spans;

// The remote values are minutes and become milliseconds here: 60 turns into 3,600,000. The
// reference points into g_spans and is good only until the next reset, so callers take the field
// they need at once.
const Spans& ReadSpans() {
    if (!g_spans) {
        g_spans = Spans{std::chrono::minutes(FirebaseRemoteConfigController::GetChallenge30Duration()),
                        std::chrono::minutes(FirebaseRemoteConfigController::GetChallenge30Cooldown())};
    }
    return *g_spans;
}

// Milliseconds from `from` to `to`, saturated at the ends of the range. Dates far apart (a
// damaged stamp, a clock set decades away) never wrap around.
std::int64_t MillisBetween(platform::WallClock::TimePoint from, platform::WallClock::TimePoint to) {
    using std::chrono::duration_cast;
    const std::int64_t a = duration_cast<std::chrono::milliseconds>(to.time_since_epoch()).count();
    const std::int64_t b = duration_cast<std::chrono::milliseconds>(from.time_since_epoch()).count();
    std::int64_t r = 0;
    // An overflow with a negative subtrahend means the true result is too large, otherwise it is
    // too small. With b = -1 and a at the maximum, the result stays at the maximum.
    if (__builtin_sub_overflow(a, b, &r))
        return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return r;
}

std::int64_t SaturatingSub(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_sub_overflow(a, b, &r))
        return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return r;
}

platform::SettingsStore& Store() { return platform::SettingsStore::Current(); }

}  // namespace

// The spans belong to one run: the next run reads the remote values again.
struct Challenge30ControllerReset {
    static void Reset() { g_spans.reset(); }
};
ZERBIN_ENGINE_SYSTEM(Challenge30Controller, Challenge30ControllerReset::Reset,
                     Challenge30ControllerReset::Reset)

TimeSpan Challenge30Controller::ChallengeDuration() { return ReadSpans().duration; }
TimeSpan Challenge30Controller::Cooldown() { return ReadSpans().cooldown; }

// A key that was never written reads as 0.
Challenge30State Challenge30Controller::State() {
    ReadSpans();
    return static_cast<Challenge30State>(Store().GetInt(KEY_CHALLENGE30_STATE, 0));
}

void Challenge30Controller::SetState(Challenge30State value) {
    StoreInt(KEY_CHALLENGE30_STATE, static_cast<int>(value));
}

void Challenge30Controller::StoreInt(const char* key, int value) {
    // Fixes the spans at the first use in a run, even if that use is a write.
    ReadSpans();
    PlayerPrefsManager::SaveGroup save;  // saved now, or with the group the caller holds open
    Store().SetInt(key, value);
}

int Challenge30Controller::ChallengeStartLevel() {
    return FirebaseRemoteConfigController::GetChallenge30StartLevel();
}

int Challenge30Controller::ChallengeLevelCount() {
    ReadSpans();
    return FirebaseRemoteConfigController::GetChallenge30LevelCnt();
}

int Challenge30Controller::GetChallangeStartLevel() {
    ReadSpans();
    return Store().GetInt(KEY_CHALLENGE30_START_LEVEL, 0);
}

int Challenge30Controller::GetFinishedLevelCount() {
    // Subtracted in 64 bits, so extreme stored values cannot overflow before the clamp. Accepted
    // at 30 and now at 45 gives 15; a reached level below the start gives a negative count.
    const std::int64_t finished = std::int64_t{PlayerPrefsManager::ReachedLevel()} - GetChallangeStartLevel();
    return static_cast<int>(std::clamp<std::int64_t>(finished, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

int Challenge30Controller::GetRejectCount() {
    ReadSpans();
    return Store().GetInt(KEY_CHALLENGE30_REJECT_CNT, 0);
}

TimeSpan Challenge30Controller::GetRemainingTime() {
    platform::WallClock::TimePoint start;
    if (!PlayerPrefsManager::TryGetDateTimeValue(KEY_CHALLENGE30_START_TIME, start)) return TimeSpan::max();
    const std::int64_t elapsed = MillisBetween(start, platform::WallClock::Now());
    const std::int64_t remaining = SaturatingSub(ChallengeDuration().count(), elapsed);
    // With a limit of 3,600,000 ms, 10 minutes after the start leave 3,000,000. After 61 minutes
    // the difference is -60,000 and the largest span is returned instead. Exactly zero is still
    // returned as zero.
    if (remaining < 0) return TimeSpan::max();
    return TimeSpan(remaining);
}

// Also true while the clock stands at or before the start time (remaining >= duration).
bool Challenge30Controller::IsChallengeTimeExpired() {
    // Works because a missing start time and a used-up limit both come back as the largest span,
    // which is at least as long as any limit.
    return GetRemainingTime() >= ChallengeDuration();
}

bool Challenge30Controller::IsLevelsFinished() { return GetFinishedLevelCount() >= ChallengeLevelCount(); }

bool Challenge30Controller::IsCooldownFinished() {
    platform::WallClock::TimePoint rewardTime;
    // Without a stored date there is nothing to wait for.
    if (!PlayerPrefsManager::TryGetDateTimeValue(KEY_CHALLENGE30_REWARD_TIME, rewardTime)) return true;
    // The cooldown must be exceeded, not just reached. A clock set back before the stored date
    // gives a negative span, so the wait goes on.
    return MillisBetween(rewardTime, platform::WallClock::Now()) > Cooldown().count();
}

void Challenge30Controller::CheckState() {
    try {
        const Challenge30State state = State();
        // Written back even when unchanged, so the key exists after the first check.
        SetState(state);
        switch (state) {
            case Challenge30State::NotReady:
                // The start level itself is not enough: with 20 configured, the offer becomes
                // ready at 21.
                if (ChallengeStartLevel() < PlayerPrefsManager::ReachedLevel()) SetState(Challenge30State::Ready);
                break;
            case Challenge30State::Rejected:
            case Challenge30State::RewardClaimed:
                if (IsCooldownFinished()) SetState(Challenge30State::Ready);
                break;
            case Challenge30State::Active:
                // Time is tested before levels. A player who has done all levels but whose limit
                // has passed by the time of this check gets Failed.
                if (IsChallengeTimeExpired()) SetState(Challenge30State::Failed);
                else if (IsLevelsFinished()) SetState(Challenge30State::RewardEarned);
                break;
            case Challenge30State::Ready:
            case Challenge30State::Failed:
            case Challenge30State::RewardEarned:
                break;
        }
    } catch (...) {
        // The state stays as stored.
    }
}

void Challenge30Controller::AcceptChallenge() {
    {
        // The state, its start level and its start time reach the saved state together.
        PlayerPrefsManager::SaveGroup together;
        // Progress is counted from this value, so levels finished before accepting do not count.
        StoreInt(KEY_CHALLENGE30_START_LEVEL, PlayerPrefsManager::ReachedLevel());
        PlayerPrefsManager::SetDateTimeValue(KEY_CHALLENGE30_START_TIME, platform::WallClock::Now());
        StoreInt(KEY_CHALLENGE30_REJECT_CNT, 0);
        SetState(Challenge30State::Active);
    }
    // Raised after the group has closed, because a listener such as the menu button runs
    // CheckState at once and needs the new start level, date and state.
    ChallengeStarted.Invoke();
}

void Challenge30Controller::RejectChallenge() {
    const int n = GetRejectCount();
    PlayerPrefsManager::SaveGroup together;
    // Only the first refusal since the last acceptance sets the date. Later ones just raise the
    // count, and the cooldown keeps running from the earlier date.
    if (n == 0) PlayerPrefsManager::SetDateTimeValue(KEY_CHALLENGE30_REWARD_TIME, platform::WallClock::Now());
    // The count stops at the largest int and does not wrap to a negative number.
    StoreInt(KEY_CHALLENGE30_REJECT_CNT, n == std::numeric_limits<int>::max() ? n : n + 1);
    SetState(Challenge30State::Rejected);
}

void Challenge30Controller::SetRewardClaimed() {
    {
        PlayerPrefsManager::SaveGroup together;
        SetState(Challenge30State::RewardClaimed);
        // IsCooldownFinished measures from this date, so the next offer waits for a full cooldown
        // after the claim.
        PlayerPrefsManager::SetDateTimeValue(KEY_CHALLENGE30_REWARD_TIME, platform::WallClock::Now());
    }
    ChallengeRewarded.Invoke();
}

// Goes straight to Ready, without the cooldown that CheckState applies after a refusal or a
// claimed reward.
void Challenge30Controller::SetReadyAfterFail() {
    PlayerPrefsManager::SaveGroup together;
    SetState(Challenge30State::Ready);
    PlayerPrefsManager::SetDateTimeValue(KEY_CHALLENGE30_REWARD_TIME, platform::WallClock::Now());
}
