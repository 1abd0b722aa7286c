#pragma once
// The animation controller of one character: its standard animator controller, the
// animation played each time it is enabled and shortcuts for its common states.
// Flies when enabled with Fly, else idles.
#include <string>

#include "characters/anim/CharacterAnimController.h"

enum class ButterflyAnimationType : int {
    Idle = 0,
    Fly = 1,
};

ZERBIN_ENUM_NAMES(ButterflyAnimationType, {"Idle", ButterflyAnimationType::Idle}, {"Fly", ButterflyAnimationType::Fly})

class ButterflyAnimController : public CharacterAnimController {
    ZERBIN_COMPONENT(ButterflyAnimController)
public:
    void PlayIdle();  // "butterfly_idle"
    void PlayFly();   // "butterfly_flying"

    void OnEnable() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    Controller StandardAnimController;

private:
    ButterflyAnimationType _butterflyAnimType = ButterflyAnimationType::Idle;
};
