/*
 * Offers Jenny's idle and happy states as shortcuts on her standard controller, either as a
 * lasting state or as a single play with a return.
 */
#include "characters/anim/JennyAnimController.h"

#include "engine/Registry.h"

ZERBIN_REGISTER_COMPONENT(JennyAnimController)

void JennyAnimController::PlayIdle() { PlayStandardAnim(_standardAnimController, "level65_jenny_idle", 1); }

void JennyAnimController::PlayHappy() { PlayStandardAnim(_standardAnimController, "level63_jenny_happy", 1); }

// The return waits for the clip's length in game time and is dropped if the object is deactivated
// first.
void JennyAnimController::PlayHappyOnce() { PlayAnimOnce(_standardAnimController, "level63_jenny_happy"); }

void JennyAnimController::PlayAnim(const std::string& animName) {
    PlayStandardAnim(_standardAnimController, animName, 1);
}

int JennyAnimController::PlayAnimAndGetLength(const std::string& animName) {
    return PlayAndGetLength(_standardAnimController, animName, 1, 0);
}

void JennyAnimController::OnEnable() {
    switch (_jennyAnimType) {
        case JennyAnimationType::Idle: PlayIdle(); break;
        case JennyAnimationType::Happy: PlayHappy(); break;
        // None arrives here, which leaves the animator as it is so that another caller can choose
        // the first animation.
        default: break;
    }
}

void JennyAnimController::Fields(engine::FieldVisitor& f) {
    CharacterAnimController::Fields(f);
    f("_standardAnimController", _standardAnimController);
    f("_jennyAnimType", _jennyAnimType);
}
