/*
 * Begins loading play position 1 on Start and lets that scene activate once the ready button is
 * pressed; being disabled starts the gameplay playlist.
 */
#include "shell/WelcomeScreen.h"

#include "engine/Registry.h"
#include "engine/audio/SoundManager.h"
#include "shell/SceneTransitionManager.h"

ZERBIN_REGISTER_COMPONENT(WelcomeScreen)

void WelcomeScreen::Start() { ao = SceneTransitionManager::LoadLevelAsync(1); }

void WelcomeScreen::ButtonReady() {
    // Before Start this is null and a press does nothing.
    if (ao) ao->allowSceneActivation = true;
}

void WelcomeScreen::OnDisable() {
    if (engine::SoundManager::SoundsLoaded()) engine::SoundManager::StartPlaylist("BG_Gameplay");
}

void WelcomeScreen::Methods(engine::MethodVisitor& m) { m("ButtonReady", [this] { ButtonReady(); }); }
