/*
 * Times the splash as one coroutine: a wait, a held scene load, a second wait, then music and
 * activation.
 */
#include "shell/SplashScript.h"

#include <memory>
#include <string>

#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/audio/SoundManager.h"
#include "state/PlayerPrefsManager.h"
#include "shell/SceneTransitionManager.h"

ZERBIN_REGISTER_COMPONENT(SplashScript)

void SplashScript::Start() { StartCoroutine(Run()); }

engine::Routine SplashScript::Run() {
    co_await engine::WaitForSeconds(1);

    // Read before the increase, since afterwards the count would no longer be 0 on a first run.
    const bool firstRun = PlayerPrefsManager::PlayCount() == 0;
    PlayerPrefsManager::IncreasePlayCount();

    std::shared_ptr<engine::AsyncOperation> pending;
    std::string playlist;
    if (firstRun) {
        pending = SceneTransitionManager::LoadLevelAsync(1);
        playlist = PLAYLIST_GAMEPLAY;
    } else {
        pending = engine::SceneManager::LoadSceneAsync(SceneTransitionManager::SCENE_MAIN);
        // Held by hand here, because LoadLevelAsync does this itself but the direct engine call
        // does not.
        pending->allowSceneActivation = false;
        playlist = PLAYLIST_MENU;
    }

    co_await engine::WaitForSeconds(1);

    engine::SoundManager::StartPlaylist(playlist);
    pending->allowSceneActivation = true;
}
