/*
 * Plays the tiki's states on a single controller through the inherited helpers, by the happy
 * shortcut or by a given name.
 */
#include "characters/anim/TikiAnimController.h"

#include "engine/Registry.h"

ZERBIN_REGISTER_COMPONENT(TikiAnimController)

void TikiAnimController::PlayHappy() { PlayStandardAnim(_standardAnimController, "level147_tiki_happy", 1); }

void TikiAnimController::PlayAnim(const std::string& animName) {
    PlayStandardAnim(_standardAnimController, animName, 1);
}

int TikiAnimController::PlayAnimAndGetLength(const std::string& animName) {
    return PlayAndGetLength(_standardAnimController, animName, 1, 0);
}

void TikiAnimController::OnEnable() {
    // There is no fallback branch: 0 plays the happy state, while an unlisted value such as 1
    // starts nothing.
    if (_tikiAnimType == TikiAnimationType::Happy) PlayHappy();
}

void TikiAnimController::Fields(engine::FieldVisitor& f) {
    CharacterAnimController::Fields(f);
    f("_standardAnimController", _standardAnimController);
    f("_tikiAnimType", _tikiAnimType);
}
