#pragma once
// The animation controller of one character: its standard animator controller, the
// animation played each time it is enabled and shortcuts for its common states.
// Plays Idle or Happy when enabled; None (or any other value) plays nothing.
#include <string>

#include "characters/anim/CharacterAnimController.h"

enum class JennyAnimationType : int {
    Idle = 0,
    Happy = 1,
    None = 2,
};

ZERBIN_ENUM_NAMES(JennyAnimationType, {"Idle", JennyAnimationType::Idle}, {"Happy", JennyAnimationType::Happy},
                  {"None", JennyAnimationType::None})

class JennyAnimController : public CharacterAnimController {
    ZERBIN_COMPONENT(JennyAnimController)
public:
    void PlayIdle();       // "level65_jenny_idle"
    void PlayHappy();      // "level63_jenny_happy"
    void PlayHappyOnce();  // "level63_jenny_happy" once, then back to the previous controller
    // Plays `animName` on the standard controller at speed 1.
    void PlayAnim(const std::string& animName);
    // Plays `animName` on the standard controller from its start; answers its length in ms.
    int PlayAnimAndGetLength(const std::string& animName);

    void OnEnable() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    Controller _standardAnimController;

private:
    JennyAnimationType _jennyAnimType = JennyAnimationType::Idle;
};
