/*
 * Starts the idle state whenever the character is enabled, and plays other states by name on the
 * same standard controller through the base class.
 */
#include "characters/anim/GymmyAnimController.h"

#include "engine/Registry.h"

ZERBIN_REGISTER_COMPONENT(GymmyAnimController)

void GymmyAnimController::PlayIdle() { PlayStandardAnim(_standardAnimController, "level167_gimmy_idle", 1); }

void GymmyAnimController::PlayAnim(const std::string& animName) {
    PlayStandardAnim(_standardAnimController, animName, 1);
}

int GymmyAnimController::PlayAnimAndGetLength(const std::string& animName) {
    // The arguments 1 and 0 are normal speed and the start of the clip.
    return PlayAndGetLength(_standardAnimController, animName, 1, 0);
}

void GymmyAnimController::OnEnable() { PlayIdle(); }

void GymmyAnimController::Fields(engine::FieldVisitor& f) {
    CharacterAnimController::Fields(f);
    f("_standardAnimController", _standardAnimController);
    f("_gymmyAnimType", _gymmyAnimType);
}
