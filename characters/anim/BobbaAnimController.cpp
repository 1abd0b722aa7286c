/*
 * Turns this character's moods into state names on one standard controller and leaves the playing
 * to CharacterAnimController, which sets speed and controller before each play.
 */
#include "characters/anim/BobbaAnimController.h"

#include "engine/Registry.h"

ZERBIN_REGISTER_COMPONENT(BobbaAnimController)

void BobbaAnimController::PlayHappy() { PlayStandardAnim(_standardAnimController, "level_14_bobba_happy", 1); }

void BobbaAnimController::PlaySurprised() { PlayStandardAnim(_standardAnimController, "level_14_bobba_surprised", 1); }

void BobbaAnimController::PlayAnim(const std::string& animName) {
    PlayStandardAnim(_standardAnimController, animName, 1);
}

int BobbaAnimController::PlayAnimAndGetLength(const std::string& animName) {
    // Returns as soon as the animation has been started, so a caller that wants to wait must use
    // the answered milliseconds itself.
    return PlayAndGetLength(_standardAnimController, animName, 1, 0);
}

void BobbaAnimController::OnEnable() {
    switch (_bubbaAnimType) {
        case BubbaAnimationType::Happy: PlayHappy(); break;
        case BubbaAnimationType::Surprised: PlaySurprised(); break;
        default: break;
    }
}

void BobbaAnimController::Fields(engine::FieldVisitor& f) {
    // The base visits _animator, which every play call here depends on.
    CharacterAnimController::Fields(f);
    f("_standardAnimController", _standardAnimController);
    f("_bubbaAnimType", _bubbaAnimType);
}
