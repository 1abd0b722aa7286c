#pragma once
// The animation controller of one character: its standard animator controller, the
// animation played each time it is enabled and shortcuts for its common states.
// Plays Happy when enabled with Happy; any other value plays nothing.
#include <string>

#include "characters/anim/CharacterAnimController.h"

enum class TikiAnimationType : int {
    Happy = 0,
};

ZERBIN_ENUM_NAMES(TikiAnimationType, {"Happy", TikiAnimationType::Happy})

class TikiAnimController : public CharacterAnimController {
    ZERBIN_COMPONENT(TikiAnimController)
public:
    void PlayHappy();  // "level147_tiki_happy"
    // Plays `animName` on the standard controller at speed 1.
    void PlayAnim(const std::string& animName);
    // Plays `animName` on the standard controller from its start; answers its length in ms.
    int PlayAnimAndGetLength(const std::string& animName);

    void OnEnable() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    Controller _standardAnimController;

private:
    TikiAnimationType _tikiAnimType = TikiAnimationType::Happy;
};
