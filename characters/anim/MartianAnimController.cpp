/*
 * Plays a martian's states on a single controller, with each shortcut and PlayAnim going through
 * the inherited PlayStandardAnim. Enabling picks one of the two shortcuts from _martianAnimType.
 */
#include "characters/anim/MartianAnimController.h"

#include "engine/Registry.h"

ZERBIN_REGISTER_COMPONENT(MartianAnimController)

void MartianAnimController::PlayIdle() { PlayStandardAnim(_standardAnimController, "level135_martian_idle", 1); }

void MartianAnimController::PlayHappy() { PlayStandardAnim(_standardAnimController, "level131_martian_happy", 1); }

void MartianAnimController::PlayAnim(const std::string& animName) {
    PlayStandardAnim(_standardAnimController, animName, 1);
}

void MartianAnimController::OnEnable() {
    if (_dontPlayInitialAnimation) return;
    // Only Happy is tested, so a value without an enumerator, such as 7, idles instead of playing
    // nothing.
    if (_martianAnimType == MartianAnimationType::Happy)
        PlayHappy();
    else
        PlayIdle();
}

void MartianAnimController::Fields(engine::FieldVisitor& f) {
    CharacterAnimController::Fields(f);
    f("_standardAnimController", _standardAnimController);
    f("_martianAnimType", _martianAnimType);
    f("_dontPlayInitialAnimation", _dontPlayInitialAnimation);
}
