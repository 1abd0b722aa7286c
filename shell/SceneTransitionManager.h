#pragma once
// Every scene change of the shell: levels by play position, the success and rating scenes, the
// main menu with the popup it shows on entry, and the choice of the scene that follows a
// solved level. A synchronous load replaces the scene after the current frame; an
// asynchronous one is held until its operation is allowed to activate. A scene that does not
// exist is logged as an error and not requested.
#include <map>
#include <memory>
#include <string>

#include "engine/Scene.h"
#include "shell/MainMenuPopup.h"

class SceneTransitionManager {
public:
    SceneTransitionManager() = delete;

    static constexpr const char* SCENE_MAIN = "Main";
    static constexpr const char* SCENE_RATE = "RateScene";
    static constexpr const char* SCENE_SUCCESS = "SuccessScene";
    static constexpr const char* SCENE_LEVEL_PREFIX = "Level";

    // The popup requested for the next main-menu scene, which resets it after showing it.
    static inline ::MainMenuPopup MainMenuPopup = ::MainMenuPopup::None;
    // The next main-menu scene opens on its wardrobe tab; cleared by the menu.
    static inline bool MainMenuShowCustomizationScreen = false;

    // Saves `levelNo` as the current play position and loads its level. A position the play
    // order lacks throws LevelOrderError before anything is saved or requested.
    static void LoadLevel(int levelNo);
    // The same, loading asynchronously with activation held.
    static std::shared_ptr<engine::AsyncOperation> LoadLevelAsync(int levelNo);
    static void LoadSuccessScene();
    static std::shared_ptr<engine::AsyncOperation> LoadSuccessSceneAsync();
    static void ReloadCurrentScene();
    static void LoadMainScene(::MainMenuPopup popup);
    static void LoadMainSceneShowCustomizationScreen();
    // Loads the scene that follows the solved current level.
    static void LoadNextScene();

private:
    // Main-menu popups due after solving these play positions.
    static const std::map<int, ::MainMenuPopup> PopupDict;

    static std::string LevelSceneName(int levelNo);
    static void RequestScene(const std::string& name);
    static std::shared_ptr<engine::AsyncOperation> RequestSceneHeld(const std::string& name);

    friend struct SceneTransitionManagerReset;
};
