#pragma once
// The animation controller of one character: its standard animator controller, the
// animation played each time it is enabled and shortcuts for its common states.
// Idles when enabled unless _dontPlayInitialAnimation is set.
#include <string>

#include "characters/anim/CharacterAnimController.h"

enum class JudyAnimationType : int {
    Idle = 0,
};

ZERBIN_ENUM_NAMES(JudyAnimationType, {"Idle", JudyAnimationType::Idle})

class JudyAnimController : public CharacterAnimController {
    ZERBIN_COMPONENT(JudyAnimController)
public:
    void PlayIdle();  // "level206_judy_happy"
    // Plays `animName` on the standard controller at speed 1.
    void PlayAnim(const std::string& animName);
    // Plays `animName` on the standard controller from its start; answers its length in ms.
    int PlayAnimAndGetLength(const std::string& animName);

    void OnEnable() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    Controller _standardAnimController;

private:
    JudyAnimationType _judyAnimType = JudyAnimationType::Idle;
    bool _dontPlayInitialAnimation = false;
};
