#pragma once
// The animation controller of one character: its standard animator controller, the
// animation played each time it is enabled and shortcuts for its common states.
// Plays Shocked or BrushingHair when enabled; any other value plays nothing.
#include <string>

#include "characters/anim/CharacterAnimController.h"

enum class LarryAnimationType : int {
    Shocked = 0,
    BrushingHair = 1,
};

ZERBIN_ENUM_NAMES(LarryAnimationType, {"Shocked", LarryAnimationType::Shocked},
                  {"BrushingHair", LarryAnimationType::BrushingHair})

class LarryAnimController : public CharacterAnimController {
    ZERBIN_COMPONENT(LarryAnimController)
public:
    void PlayShocked();       // "level47_lary_shocked"
    void PlayBrushingHair();  // "level47_lary_brushing_hair"
    // Plays `animName` on the standard controller at speed 1.
    void PlayAnim(const std::string& animName);
    // Plays `animName` on the standard controller from its start; answers its length in ms.
    int PlayAnimAndGetLength(const std::string& animName);

    void OnEnable() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    Controller _standardAnimController;

private:
    LarryAnimationType _larryAnimType = LarryAnimationType::Shocked;
};
