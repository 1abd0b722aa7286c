/*
 * Plays one character's states on a single controller through the inherited helpers, either by
 * shortcut or by a name the caller supplies. Enabling picks a shortcut from _astroAnimType, and
 * there is no flag to suppress that.
 */
#include "characters/anim/RirerEroAnimController.h"

#include "engine/Registry.h"

ZERBIN_REGISTER_COMPONENT(RirerEroAnimController)

void RirerEroAnimController::PlayIdle() { PlayStandardAnim(_standardAnimController, "level131_rirerero_idle", 1); }

void RirerEroAnimController::PlaySurprised() {
    PlayStandardAnim(_standardAnimController, "level135_rirerero_surprised", 1);
}

void RirerEroAnimController::PlayWavingHand() {
    PlayStandardAnim(_standardAnimController, "level121_rirerero_waving_hand", 1);
}

void RirerEroAnimController::PlayHappy() { PlayStandardAnim(_standardAnimController, "level140_rirerero_happy", 1); }

void RirerEroAnimController::PlayAnim(const std::string& animName) {
    PlayStandardAnim(_standardAnimController, animName, 1);
}

// Goes through PlayAndGetLength instead of PlayStandardAnim, because the caller needs the length
// back.
int RirerEroAnimController::PlayAnimAndGetLength(const std::string& animName) {
    return PlayAndGetLength(_standardAnimController, animName, 1, 0);
}

void RirerEroAnimController::OnEnable() {
    switch (_astroAnimType) {
        case RirerEroAnimationType::Surprised: PlaySurprised(); break;
        case RirerEroAnimationType::WavingHand: PlayWavingHand(); break;
        case RirerEroAnimationType::Happy: PlayHappy(); break;
        // Idle has no case of its own: 0 arrives here, and so does an unlisted value such as 9.
        default: PlayIdle(); break;
    }
}

void RirerEroAnimController::Fields(engine::FieldVisitor& f) {
    CharacterAnimController::Fields(f);
    f("_standardAnimController", _standardAnimController);
    f("_astroAnimType", _astroAnimType);
}
