/*
 * Connects four moods to state names on a single standard controller, and lets callers name other
 * states of that controller directly. The base class does the playing, so each call also resets
 * the speed to 1.
 */
#include "characters/anim/GrannyAnimController.h"

#include "engine/Registry.h"

ZERBIN_REGISTER_COMPONENT(GrannyAnimController)

void GrannyAnimController::PlayHappy() { PlayStandardAnim(_standardAnimController, "level40_granny_happy", 1); }

void GrannyAnimController::PlaySurprised() { PlayStandardAnim(_standardAnimController, "level14_granny_surprised", 1); }

void GrannyAnimController::PlayAngry() { PlayStandardAnim(_standardAnimController, "level14_granny_angry", 1); }

void GrannyAnimController::PlayIdle() { PlayStandardAnim(_standardAnimController, "level293_granny_idle", 1); }

void GrannyAnimController::PlayAnim(const std::string& animName) {
    PlayStandardAnim(_standardAnimController, animName, 1);
}

int GrannyAnimController::PlayAnimAndGetLength(const std::string& animName) {
    // An unknown name is answered with the length of the controller's first clip, so the result
    // alone does not show that the name was found.
    return PlayAndGetLength(_standardAnimController, animName, 1, 0);
}

void GrannyAnimController::OnEnable() {
    switch (_grannyAnimType) {
        case GrannyAnimationType::Happy: PlayHappy(); break;
        case GrannyAnimationType::Surprised: PlaySurprised(); break;
        case GrannyAnimationType::Angry: PlayAngry(); break;
        case GrannyAnimationType::Idle: PlayIdle(); break;
        // With no matching case the animator is not touched: it keeps its controller, speed and
        // state.
        default: break;
    }
}

void GrannyAnimController::Fields(engine::FieldVisitor& f) {
    // The base goes first and visits _animator; this class then adds its own fields.
    CharacterAnimController::Fields(f);
    f("_standardAnimController", _standardAnimController);
    f("_grannyAnimType", _grannyAnimType);
}
