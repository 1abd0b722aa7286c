/*
 * Plays the rock's states on a single controller through the inherited helpers, with a sad
 * shortcut and two methods that take a state name. Enabling uses the shortcut unless the flag
 * forbids it.
 */
#include "characters/anim/RockAnimController.h"

#include "engine/Registry.h"

ZERBIN_REGISTER_COMPONENT(RockAnimController)

void RockAnimController::PlaySad() { PlayStandardAnim(_standardAnimController, "level172_rock_sad", 1); }

void RockAnimController::PlayAnim(const std::string& animName) {
    PlayStandardAnim(_standardAnimController, animName, 1);
}

int RockAnimController::PlayAnimAndGetLength(const std::string& animName) {
    return PlayAndGetLength(_standardAnimController, animName, 1, 0);
}

void RockAnimController::OnEnable() {
    // With the flag set, nothing starts until PlaySad or one of the named methods is called.
    if (!_dontPlayInitialAnimation) PlaySad();
}

void RockAnimController::Fields(engine::FieldVisitor& f) {
    CharacterAnimController::Fields(f);
    f("_standardAnimController", _standardAnimController);
    f("_rockAnimType", _rockAnimType);
    f("_dontPlayInitialAnimation", _dontPlayInitialAnimation);
}
