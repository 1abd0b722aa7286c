#pragma once
// The splash scene's component: after a second it counts the start, prepares the first level
// (first run) or the main menu, and a second later starts the matching music and lets the
// prepared scene replace the splash. Runs in game time.
#include "engine/Component.h"
#include "engine/Routine.h"

class SplashScript : public engine::Component {
    ZERBIN_COMPONENT(SplashScript)
public:
    static constexpr const char* PLAYLIST_GAMEPLAY = "BG_Gameplay";
    static constexpr const char* PLAYLIST_MENU = "BG";

    void Start() override;

private:
    engine::Routine Run();
};
