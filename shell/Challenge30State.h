/*
 * Names the states of the challenge and pairs each with its own name as text.
 */
#pragma once
// States of the 30-level challenge, saved as their int value.
#include "engine/Fields.h"

// The numbers are fixed by what is already saved: renumbering a state would change the meaning of
// stored values, so a new one needs an unused number.
enum class Challenge30State {
    NotReady = 0,
    Ready = 1,
    Rejected = 2,
    Active = 3,
    Failed = 4,
    RewardEarned = 5,
    RewardClaimed = 6,
};

ZERBIN_ENUM_NAMES(Challenge30State, {"NotReady", Challenge30State::NotReady},
                  {"Ready", Challenge30State::Ready}, {"Rejected", Challenge30State::Rejected},
                  {"Active", Challenge30State::Active}, {"Failed", Challenge30State::Failed},
                  {"RewardEarned", Challenge30State::RewardEarned},
                  {"RewardClaimed", Challenge30State::RewardClaimed})
