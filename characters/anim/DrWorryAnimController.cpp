/*
 * Gives the doctor's two moods fixed state names on his standard controller, with playing, timing
 * and the return after a single play left to the base class.
 */
#include "characters/anim/DrWorryAnimController.h"

#include "engine/Registry.h"

ZERBIN_REGISTER_COMPONENT(DrWorryAnimController)

void DrWorryAnimController::PlayHappy() { PlayStandardAnim(_standardAnimController, "level28_drworry_happy", 1); }

void DrWorryAnimController::PlayWorried() { PlayStandardAnim(_standardAnimController, "level23_idle", 1); }

// Leaves both fallback arguments at their defaults, so the earlier controller comes back with no
// state named and shows its default state.
void DrWorryAnimController::PlayHappyOnce() { PlayAnimOnce(_standardAnimController, "level28_drworry_happy"); }

void DrWorryAnimController::PlayAnim(const std::string& animName) {
    PlayStandardAnim(_standardAnimController, animName, 1);
}

int DrWorryAnimController::PlayAnimAndGetLength(const std::string& animName) {
    return PlayAndGetLength(_standardAnimController, animName, 1, 0);
}

void DrWorryAnimController::OnEnable() {
    // Any value other than Worried ends up happy, so enabling never leaves the animator without a
    // play call.
    if (_drWorryAnimType == DrWorryAnimationType::Worried)
        PlayWorried();
    else
        PlayHappy();
}

void DrWorryAnimController::Fields(engine::FieldVisitor& f) {
    CharacterAnimController::Fields(f);
    f("_standardAnimController", _standardAnimController);
    f("_drWorryAnimType", _drWorryAnimType);
}
