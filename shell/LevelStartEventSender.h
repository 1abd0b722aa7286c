#pragma once
// Reports the start of a level one second of game time after the display starts (so not while
// a screen holds the game still), and asks for the banner at the first play position.
#include "engine/Component.h"
#include "engine/Routine.h"

class LevelStartEventSender : public engine::Component {
    ZERBIN_COMPONENT(LevelStartEventSender)
public:
    void Start() override;

private:
    engine::Routine Report();
};
