/*
 * Plays the butterfly's two states through the inherited PlayStandardAnim, choosing between them
 * by a visited field when enabled.
 */
#include "characters/anim/ButterflyAnimController.h"

#include "engine/Registry.h"

ZERBIN_REGISTER_COMPONENT(ButterflyAnimController)

void ButterflyAnimController::PlayIdle() { PlayStandardAnim(StandardAnimController, "butterfly_idle", 1); }

void ButterflyAnimController::PlayFly() { PlayStandardAnim(StandardAnimController, "butterfly_flying", 1); }

void ButterflyAnimController::OnEnable() {
    // Only Fly is tested, so a value outside the enum still gives a moving butterfly, in its idle
    // state.
    if (_butterflyAnimType == ButterflyAnimationType::Fly)
        PlayFly();
    else
        PlayIdle();
}

void ButterflyAnimController::Fields(engine::FieldVisitor& f) {
    CharacterAnimController::Fields(f);
    f("StandardAnimController", StandardAnimController);
    f("_butterflyAnimType", _butterflyAnimType);
}
