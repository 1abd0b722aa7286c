#pragma once
// The animation controller of one character: its standard animator controller, the
// animation played each time it is enabled and shortcuts for its common states.
// Plays Surprised, WavingHand or Happy when enabled; any other value plays the idle state.
#include <string>

#include "characters/anim/CharacterAnimController.h"

enum class RirerEroAnimationType : int {
    Idle = 0,
    Surprised = 1,
    WavingHand = 2,
    Happy = 3,
};

ZERBIN_ENUM_NAMES(RirerEroAnimationType, {"Idle", RirerEroAnimationType::Idle},
                  {"Surprised", RirerEroAnimationType::Surprised}, {"WavingHand", RirerEroAnimationType::WavingHand},
                  {"Happy", RirerEroAnimationType::Happy})

class RirerEroAnimController : public CharacterAnimController {
    ZERBIN_COMPONENT(RirerEroAnimController)
public:
    void PlayIdle();        // "level131_rirerero_idle"
    void PlaySurprised();   // "level135_rirerero_surprised"
    void PlayWavingHand();  // "level121_rirerero_waving_hand"
    void PlayHappy();       // "level140_rirerero_happy"
    // Plays `animName` on the standard controller at speed 1.
    void PlayAnim(const std::string& animName);
    // Plays `animName` on the standard controller from its start; answers its length in ms.
    int PlayAnimAndGetLength(const std::string& animName);

    void OnEnable() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    Controller _standardAnimController;

private:
    RirerEroAnimationType _astroAnimType = RirerEroAnimationType::Idle;
};
