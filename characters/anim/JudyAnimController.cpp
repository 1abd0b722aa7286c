/*
 * Plays Judy's states on her standard controller, with a switch that keeps enabling from starting
 * one.
 */
#include "characters/anim/JudyAnimController.h"

#include "engine/Registry.h"

ZERBIN_REGISTER_COMPONENT(JudyAnimController)

void JudyAnimController::PlayIdle() { PlayStandardAnim(_standardAnimController, "level206_judy_happy", 1); }

void JudyAnimController::PlayAnim(const std::string& animName) {
    PlayStandardAnim(_standardAnimController, animName, 1);
}

int JudyAnimController::PlayAnimAndGetLength(const std::string& animName) {
    return PlayAndGetLength(_standardAnimController, animName, 1, 0);
}

void JudyAnimController::OnEnable() {
    // With the flag set, enabling changes neither controller nor speed, so what a scene has put on
    // the animator stays.
    if (!_dontPlayInitialAnimation) PlayIdle();
}

void JudyAnimController::Fields(engine::FieldVisitor& f) {
    CharacterAnimController::Fields(f);
    f("_standardAnimController", _standardAnimController);
    f("_judyAnimType", _judyAnimType);
    f("_dontPlayInitialAnimation", _dontPlayInitialAnimation);
}
