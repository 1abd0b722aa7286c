/*
 * Plays Larry's two named states, or one the caller names, on his standard controller; a field
 * picks the one shown on enabling.
 */
#include "characters/anim/LarryAnimController.h"

#include "engine/Registry.h"

ZERBIN_REGISTER_COMPONENT(LarryAnimController)

void LarryAnimController::PlayShocked() { PlayStandardAnim(_standardAnimController, "level47_lary_shocked", 1); }

void LarryAnimController::PlayBrushingHair() {
    PlayStandardAnim(_standardAnimController, "level47_lary_brushing_hair", 1);
}

void LarryAnimController::PlayAnim(const std::string& animName) {
    PlayStandardAnim(_standardAnimController, animName, 1);
}

int LarryAnimController::PlayAnimAndGetLength(const std::string& animName) {
    // The length is that of the clip at normal speed, which matches the real playing time because
    // the speed passed is 1.
    return PlayAndGetLength(_standardAnimController, animName, 1, 0);
}

void LarryAnimController::OnEnable() {
    // A new enum value needs its own case here, or enabling with it starts nothing.
    switch (_larryAnimType) {
        case LarryAnimationType::Shocked: PlayShocked(); break;
        case LarryAnimationType::BrushingHair: PlayBrushingHair(); break;
        default: break;
    }
}

void LarryAnimController::Fields(engine::FieldVisitor& f) {
    CharacterAnimController::Fields(f);
    f("_standardAnimController", _standardAnimController);
    f("_larryAnimType", _larryAnimType);
}
