#pragma once
// The animation controller of one character: its standard animator controller, the
// animation played each time it is enabled and shortcuts for its common states.
// Plays Worried when enabled with Worried, else Happy.
#include <string>

#include "characters/anim/CharacterAnimController.h"

enum class DrWorryAnimationType : int {
    Happy = 0,
    Worried = 1,
};

ZERBIN_ENUM_NAMES(DrWorryAnimationType, {"Happy", DrWorryAnimationType::Happy},
                  {"Worried", DrWorryAnimationType::Worried})

class DrWorryAnimController : public CharacterAnimController {
    ZERBIN_COMPONENT(DrWorryAnimController)
public:
    void PlayHappy();      // "level28_drworry_happy"
    void PlayWorried();    // "level23_idle"
    void PlayHappyOnce();  // "level28_drworry_happy" once, then back to the previous controller
    // Plays `animName` on the standard controller at speed 1.
    void PlayAnim(const std::string& animName);
    // Plays `animName` on the standard controller from its start; answers its length in ms.
    int PlayAnimAndGetLength(const std::string& animName);

    void OnEnable() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    Controller _standardAnimController;

private:
    DrWorryAnimationType _drWorryAnimType = DrWorryAnimationType::Happy;
};
