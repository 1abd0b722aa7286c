#pragma once
// The animation controller of one character: its standard animator controller, the
// animation played each time it is enabled and shortcuts for its common states.
// Dances when enabled with Dance, else idles.
#include <string>

#include "characters/anim/CharacterAnimController.h"

enum class SnakeAnimationType : int {
    Idle = 0,
    Dance = 1,
};

ZERBIN_ENUM_NAMES(SnakeAnimationType, {"Idle", SnakeAnimationType::Idle}, {"Dance", SnakeAnimationType::Dance})

class SnakeAnimController : public CharacterAnimController {
    ZERBIN_COMPONENT(SnakeAnimController)
public:
    void PlayIdle();   // "level50_snake_idle"
    void PlayDance();  // "level50_snake_dance"

    void OnEnable() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    Controller StandardAnimController;

private:
    SnakeAnimationType _snakeAnimType = SnakeAnimationType::Idle;
};
