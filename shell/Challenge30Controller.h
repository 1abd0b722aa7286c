#pragma once
// Rules of the 30-level challenge: once the player has passed the start position, the game
// offers to finish a number of further levels within a time limit. The state and its dates
// live in the settings store (plain keys, saved after every write); progress is the reached
// play position minus the one at acceptance. Transitions out of NotReady, Rejected,
// RewardClaimed and Active happen only in CheckState; the popups cause the others.
#include <chrono>

#include "engine/Event.h"
#include "platform/WallClock.h"
#include "shell/Challenge30State.h"

class Challenge30Controller {
public:
    Challenge30Controller() = delete;

    // Whole milliseconds; the largest value stands for "no time left to count".
    using TimeSpan = std::chrono::milliseconds;

    static constexpr const char* KEY_CHALLENGE30_STATE = "challenge30_state";
    static constexpr const char* KEY_CHALLENGE30_START_LEVEL = "challenge30_startlevel";
    static constexpr const char* KEY_CHALLENGE30_START_TIME = "challenge30_starttime";
    static constexpr const char* KEY_CHALLENGE30_REWARD_TIME = "challenge30_rewardtime";
    static constexpr const char* KEY_CHALLENGE30_REJECT_CNT = "challenge30_rejectcnt";

    static inline engine::Event<> ChallengeStarted;
    static inline engine::Event<> ChallengeRewarded;

    // The time limit. It and the cooldown are read from the remote configuration once, when
    // the class is first used in a run.
    static TimeSpan ChallengeDuration();

    static Challenge30State State();
    static void SetState(Challenge30State value);

    // The number of levels to finish (remote, read at each use).
    static int ChallengeLevelCount();
    // The reached play position at acceptance.
    static int GetChallangeStartLevel();
    static int GetFinishedLevelCount();
    static int GetRejectCount();
    // Time left of an accepted challenge; the largest span when the start time is missing or
    // the time has run out.
    static TimeSpan GetRemainingTime();

    // Brings the stored state up to date; never throws.
    static void CheckState();

    static void AcceptChallenge();
    static void RejectChallenge();
    static void SetRewardClaimed();
    static void SetReadyAfterFail();

private:
    static int ChallengeStartLevel();
    static bool IsChallengeTimeExpired();
    static bool IsLevelsFinished();
    static bool IsCooldownFinished();
    static TimeSpan Cooldown();
    static void StoreInt(const char* key, int value);

    friend struct Challenge30ControllerReset;
};
