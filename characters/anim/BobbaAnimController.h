#pragma once
// The animation controller of one character: its standard animator controller, the
// animation played each time it is enabled and shortcuts for its common states.
// Plays Happy or Surprised when enabled; any other value plays nothing.
#include <string>

#include "characters/anim/CharacterAnimController.h"

enum class BubbaAnimationType : int {
    Happy = 0,
    Surprised = 1,
};

ZERBIN_ENUM_NAMES(BubbaAnimationType, {"Happy", BubbaAnimationType::Happy},
                  {"Surprised", BubbaAnimationType::Surprised})

class BobbaAnimController : public CharacterAnimController {
    ZERBIN_COMPONENT(BobbaAnimController)
public:
    void PlayHappy();      // "level_14_bobba_happy"
    void PlaySurprised();  // "level_14_bobba_surprised"
    // Plays `animName` on the standard controller at speed 1.
    void PlayAnim(const std::string& animName);
    // Plays `animName` on the standard controller from its start; answers its length in ms.
    int PlayAnimAndGetLength(const std::string& animName);

    void OnEnable() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    Controller _standardAnimController;

private:
    BubbaAnimationType _bubbaAnimType = BubbaAnimationType::Happy;
};
