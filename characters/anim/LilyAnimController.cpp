/*
 * Sends Lily's state names to one of two controllers through helpers inherited from
 * CharacterAnimController, so the playback itself is not done here. Mood shortcuts use
 * _standardAnimController, while walking, clapping and the random idles use _idleAnimController.
 * On enabling, _lilyAnimType selects one of the same shortcuts that callers can use directly, so a
 * change to a shortcut also changes the matching initial animation.
 */
#include "characters/anim/LilyAnimController.h"

#include "engine/Registry.h"

ZERBIN_REGISTER_COMPONENT(LilyAnimController)

void LilyAnimController::PlayWaving() { PlayStandardAnim(_standardAnimController, "lily_waving", 1); }
void LilyAnimController::PlayTricky() { PlayStandardAnim(_standardAnimController, "lily_tricky", 1); }
void LilyAnimController::PlaySad() { PlayStandardAnim(_standardAnimController, "lily_sad", 1); }
void LilyAnimController::PlayHappy() { PlayStandardAnim(_standardAnimController, "lily_happy", 1); }
void LilyAnimController::PlayAngry() { PlayStandardAnim(_standardAnimController, "lily_angry", 1); }
void LilyAnimController::PlaySurprised() { PlayStandardAnim(_standardAnimController, "lily_surprised", 1); }
void LilyAnimController::PlayScared() { PlayStandardAnim(_standardAnimController, "lily_scared", 1); }
void LilyAnimController::PlayTired() { PlayStandardAnim(_standardAnimController, "lily_tired", 1); }
// Despite its name, this state plays on the standard controller, not on the idle one.
void LilyAnimController::PlayHappyIdle() { PlayStandardAnim(_standardAnimController, "lily_happy_idle", 1); }

void LilyAnimController::PlayWalk() { PlayStandardAnim(_idleAnimController, "lily_walk", 1); }
// LilyAnimationType has no value for clapping, so OnEnable cannot start it; it has to be asked for
// by a call.
void LilyAnimController::PlayClapping() { PlayStandardAnim(_idleAnimController, "lily_clapping", 1); }

// Both candidates go to the base helper, which does the choosing; a further variant would be added
// to this list.
void LilyAnimController::PlayIdleRandom() {
    PlayRandomAnim(_idleAnimController, {"lily_idle", "lily_idle_no_blink"}, 1);
}

void LilyAnimController::PlayIdleLookingAtUsRandom() {
    PlayRandomAnim(_idleAnimController, {"lily_looking_at_us", "lily_looking_at_us_no_blink"}, 1);
}

void LilyAnimController::PlayHappyOnce() { PlayAnimOnce(_standardAnimController, "lily_happy"); }

// Plays the same state as PlayHappy but hands back its length, so a caller can time what follows.
int LilyAnimController::PlayHappyAndGetLength() {
    return PlayAndGetLength(_standardAnimController, "lily_happy", 1, 0);
}

void LilyAnimController::PlayStandardAnimOnce(const std::string& animName) {
    PlayAnimOnce(_standardAnimController, animName);
}

int LilyAnimController::PlayStandardAnimAndGetLength(const std::string& animName) {
    return PlayAndGetLength(_standardAnimController, animName, 1, 0);
}

void LilyAnimController::OnEnable() {
    // With the flag set, enabling starts nothing here and the first animation is left to a later
    // call.
    if (_dontPlayInitialAnimation) return;
    switch (_lilyAnimType) {
        case LilyAnimationType::Waving: PlayWaving(); break;
        case LilyAnimationType::Tricky: PlayTricky(); break;
        case LilyAnimationType::Sad: PlaySad(); break;
        case LilyAnimationType::Happy: PlayHappy(); break;
        case LilyAnimationType::Angry: PlayAngry(); break;
        case LilyAnimationType::Surprised: PlaySurprised(); break;
        case LilyAnimationType::Scared: PlayScared(); break;
        case LilyAnimationType::Tired: PlayTired(); break;
        case LilyAnimationType::HappyIdle: PlayHappyIdle(); break;
        case LilyAnimationType::Walk: PlayWalk(); break;
        case LilyAnimationType::IdleRandom: PlayIdleRandom(); break;
        case LilyAnimationType::IdleLookingAtUsRandom: PlayIdleLookingAtUsRandom(); break;
        default: break;  // a value outside the enumeration plays nothing
    }
}

void LilyAnimController::Fields(engine::FieldVisitor& f) {
    // The base class visits its own fields first; without this call they would be missing from the
    // visit.
    CharacterAnimController::Fields(f);
    f("_standardAnimController", _standardAnimController);
    f("_idleAnimController", _idleAnimController);
    f("_lilyAnimType", _lilyAnimType);
    f("_dontPlayInitialAnimation", _dontPlayInitialAnimation);
}
