#pragma once
// The animation controller of one character: its standard animator controller, the
// animation played each time it is enabled and shortcuts for its common states.
// Unless _dontPlayInitialAnimation is set, plays Happy when enabled with Happy, else idles.
#include <string>

#include "characters/anim/CharacterAnimController.h"

enum class MartianAnimationType : int {
    Idle = 0,
    Happy = 1,
};

ZERBIN_ENUM_NAMES(MartianAnimationType, {"Idle", MartianAnimationType::Idle}, {"Happy", MartianAnimationType::Happy})

class MartianAnimController : public CharacterAnimController {
    ZERBIN_COMPONENT(MartianAnimController)
public:
    void PlayIdle();   // "level135_martian_idle"
    void PlayHappy();  // "level131_martian_happy"
    // Plays `animName` on the standard controller at speed 1.
    void PlayAnim(const std::string& animName);

    void OnEnable() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    Controller _standardAnimController;
    MartianAnimationType _martianAnimType = MartianAnimationType::Idle;
    bool _dontPlayInitialAnimation = false;
};
