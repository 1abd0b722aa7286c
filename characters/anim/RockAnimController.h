#pragma once
// The animation controller of one character: its standard animator controller, the
// animation played each time it is enabled and shortcuts for its common states.
// Plays Sad when enabled unless _dontPlayInitialAnimation is set.
#include <string>

#include "characters/anim/CharacterAnimController.h"

enum class RockAnimationType : int {
    Sad = 0,
};

ZERBIN_ENUM_NAMES(RockAnimationType, {"Sad", RockAnimationType::Sad})

class RockAnimController : public CharacterAnimController {
    ZERBIN_COMPONENT(RockAnimController)
public:
    void PlaySad();  // "level172_rock_sad"
    // Plays `animName` on the standard controller at speed 1.
    void PlayAnim(const std::string& animName);
    // Plays `animName` on the standard controller from its start; answers its length in ms.
    int PlayAnimAndGetLength(const std::string& animName);

    void OnEnable() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    Controller _standardAnimController;

private:
    RockAnimationType _rockAnimType = RockAnimationType::Sad;
    bool _dontPlayInitialAnimation = false;
};
