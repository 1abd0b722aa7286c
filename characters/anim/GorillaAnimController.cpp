/*
 * Plays the gorilla's idle state or a state named by the caller, each time on the same standard
 * controller at speed 1.
 */
#include "characters/anim/GorillaAnimController.h"

#include "engine/Registry.h"

ZERBIN_REGISTER_COMPONENT(GorillaAnimController)

void GorillaAnimController::PlayIdle() { PlayStandardAnim(_standardAnimController, "level175_goril_idle", 1); }

void GorillaAnimController::PlayAnim(const std::string& animName) {
    PlayStandardAnim(_standardAnimController, animName, 1);
}

int GorillaAnimController::PlayAnimAndGetLength(const std::string& animName) {
    return PlayAndGetLength(_standardAnimController, animName, 1, 0);
}

// Going through PlayIdle also puts back the standard controller and speed 1, whatever a scene had
// set on the animator before.
void GorillaAnimController::OnEnable() { PlayIdle(); }

void GorillaAnimController::Fields(engine::FieldVisitor& f) {
    CharacterAnimController::Fields(f);
    f("_standardAnimController", _standardAnimController);
    f("_gorillaAnimType", _gorillaAnimType);
}
