/*
 * Plays a snake's idle or dance state on one controller, choosing between the two by
 * _snakeAnimType on enabling.
 */
#include "characters/anim/SnakeAnimController.h"

#include "engine/Registry.h"

ZERBIN_REGISTER_COMPONENT(SnakeAnimController)

void SnakeAnimController::PlayIdle() { PlayStandardAnim(StandardAnimController, "level50_snake_idle", 1); }

void SnakeAnimController::PlayDance() { PlayStandardAnim(StandardAnimController, "level50_snake_dance", 1); }

void SnakeAnimController::OnEnable() {
    // Only Dance is tested, so an unlisted value idles as well.
    if (_snakeAnimType == SnakeAnimationType::Dance)
        PlayDance();
    else
        PlayIdle();
}

void SnakeAnimController::Fields(engine::FieldVisitor& f) {
    CharacterAnimController::Fields(f);
    f("StandardAnimController", StandardAnimController);
    f("_snakeAnimType", _snakeAnimType);
}
