#pragma once
// The animation controller of one character: its standard animator controller, the
// animation played each time it is enabled and shortcuts for its common states.
// Plays the state of its animation type when enabled; any other value plays nothing.
#include <string>

#include "characters/anim/CharacterAnimController.h"

enum class GrannyAnimationType : int {
    Happy = 0,
    Surprised = 1,
    Angry = 2,
    Idle = 3,
};

ZERBIN_ENUM_NAMES(GrannyAnimationType, {"Happy", GrannyAnimationType::Happy},
                  {"Surprised", GrannyAnimationType::Surprised}, {"Angry", GrannyAnimationType::Angry},
                  {"Idle", GrannyAnimationType::Idle})

class GrannyAnimController : public CharacterAnimController {
    ZERBIN_COMPONENT(GrannyAnimController)
public:
    void PlayHappy();      // "level40_granny_happy"
    void PlaySurprised();  // "level14_granny_surprised"
    void PlayAngry();      // "level14_granny_angry"
    void PlayIdle();       // "level293_granny_idle"
    // Plays `animName` on the standard controller at speed 1.
    void PlayAnim(const std::string& animName);
    // Plays `animName` on the standard controller from its start; answers its length in ms.
    int PlayAnimAndGetLength(const std::string& animName);

    void OnEnable() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    Controller _standardAnimController;

private:
    GrannyAnimationType _grannyAnimType = GrannyAnimationType::Happy;
};
