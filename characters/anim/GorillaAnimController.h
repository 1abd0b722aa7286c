#pragma once
// The animation controller of one character: its standard animator controller, the
// animation played each time it is enabled and shortcuts for its common states.
// Always idles when enabled.
#include <string>

#include "characters/anim/CharacterAnimController.h"

enum class GorillaAnimationType : int {
    Idle = 0,
};

ZERBIN_ENUM_NAMES(GorillaAnimationType, {"Idle", GorillaAnimationType::Idle})

class GorillaAnimController : public CharacterAnimController {
    ZERBIN_COMPONENT(GorillaAnimController)
public:
    void PlayIdle();  // "level175_goril_idle"
    // Plays `animName` on the standard controller at speed 1.
    void PlayAnim(const std::string& animName);
    // Plays `animName` on the standard controller from its start; answers its length in ms.
    int PlayAnimAndGetLength(const std::string& animName);

    void OnEnable() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    Controller _standardAnimController;

private:
    GorillaAnimationType _gorillaAnimType = GorillaAnimationType::Idle;
};
