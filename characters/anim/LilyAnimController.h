#pragma once
// Lily's animation controller: her standard controller (moods), her idle controller (walking,
// idling, clapping), the animation played each time she is enabled and shortcuts for both.
// Unless _dontPlayInitialAnimation is set, enabling plays the shortcut of _lilyAnimType.
#include <string>

#include "characters/anim/CharacterAnimController.h"

enum class LilyAnimationType : int {
    Waving = 0,
    Tricky = 1,
    Sad = 2,
    Happy = 3,
    Angry = 4,
    Surprised = 5,
    Scared = 6,
    Tired = 7,
    HappyIdle = 8,
    Walk = 9,
    IdleRandom = 10,
    IdleLookingAtUsRandom = 11,
};

ZERBIN_ENUM_NAMES(LilyAnimationType, {"Waving", LilyAnimationType::Waving}, {"Tricky", LilyAnimationType::Tricky},
                  {"Sad", LilyAnimationType::Sad}, {"Happy", LilyAnimationType::Happy},
                  {"Angry", LilyAnimationType::Angry}, {"Surprised", LilyAnimationType::Surprised},
                  {"Scared", LilyAnimationType::Scared}, {"Tired", LilyAnimationType::Tired},
                  {"HappyIdle", LilyAnimationType::HappyIdle}, {"Walk", LilyAnimationType::Walk},
                  {"IdleRandom", LilyAnimationType::IdleRandom},
                  {"IdleLookingAtUsRandom", LilyAnimationType::IdleLookingAtUsRandom})

class LilyAnimController : public CharacterAnimController {
    ZERBIN_COMPONENT(LilyAnimController)
public:
    // On the standard controller.
    void PlayWaving();     // "lily_waving"
    void PlayTricky();     // "lily_tricky"
    void PlaySad();        // "lily_sad"
    void PlayHappy();      // "lily_happy"
    void PlayAngry();      // "lily_angry"
    void PlaySurprised();  // "lily_surprised"
    void PlayScared();     // "lily_scared"
    void PlayTired();      // "lily_tired"
    void PlayHappyIdle();  // "lily_happy_idle"
    // On the idle controller.
    void PlayWalk();      // "lily_walk"
    void PlayClapping();  // "lily_clapping"
    // Random loops on the idle controller.
    void PlayIdleRandom();             // "lily_idle", "lily_idle_no_blink"
    void PlayIdleLookingAtUsRandom();  // "lily_looking_at_us", "lily_looking_at_us_no_blink"

    // "lily_happy" once, then back to the previous controller.
    void PlayHappyOnce();
    // "lily_happy" from its start; answers its length in ms.
    int PlayHappyAndGetLength();
    // `animName` on the standard controller once, then back to the previous controller.
    void PlayStandardAnimOnce(const std::string& animName);
    // `animName` on the standard controller from its start; answers its length in ms.
    int PlayStandardAnimAndGetLength(const std::string& animName);

    void OnEnable() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    Controller _standardAnimController;
    Controller _idleAnimController;

private:
    LilyAnimationType _lilyAnimType = LilyAnimationType::Waving;
    bool _dontPlayInitialAnimation = false;
};
