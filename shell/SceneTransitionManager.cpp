/*
 * Chooses the next scene and asks the engine for it, leaving in two static fields what the main
 * menu should show on entry. Scenes loaded by name go through RequestScene, while the Async
 * methods return a held operation that waits for its caller to allow activation. Level loads pass
 * through LevelSceneName, which also saves the new position. LoadNextScene makes the central
 * choice after a level by testing its cases in a fixed order.
 */
#include "shell/SceneTransitionManager.h"

#include <limits>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "services/remoteconfig/FirebaseRemoteConfigController.h"
#include "shell/Challenge30Controller.h"
#include "shell/LevelOrderWrapper.h"
#include "state/PlayerPrefsManager.h"

// The two requests live for one run.
struct SceneTransitionManagerReset {
    static void Reset() {
        SceneTransitionManager::MainMenuPopup = ::MainMenuPopup::None;
        SceneTransitionManager::MainMenuShowCustomizationScreen = false;
    }
};
ZERBIN_ENGINE_SYSTEM(SceneTransitionManager, SceneTransitionManagerReset::Reset,
                     SceneTransitionManagerReset::Reset)

const std::map<int, ::MainMenuPopup> SceneTransitionManager::PopupDict = {
    {5, ::MainMenuPopup::AfterLevel5Tutorial},
    {20, ::MainMenuPopup::CharacterUnlockedDrWorry},
    {60, ::MainMenuPopup::CharacterUnlockedJenny},
    {120, ::MainMenuPopup::CharacterUnlockedRirerEro},
    {150, ::MainMenuPopup::CharacterUnlockedGymmy},
    {200, ::MainMenuPopup::CharacterUnlockedJudy},
};

void SceneTransitionManager::RequestScene(const std::string& name) {
    if (!engine::SceneManager::SceneExists(name)) {
        engine::Log::Error("Scene '" + name + "' does not exist; staying in '" +
                           engine::SceneManager::ActiveSceneName() + "'");
        return;
    }
    engine::SceneManager::LoadScene(name);
}

// A missing scene answers an operation that is already cancelled and never activates.
std::shared_ptr<engine::AsyncOperation> SceneTransitionManager::RequestSceneHeld(const std::string& name) {
    if (!engine::SceneManager::SceneExists(name)) {
        engine::Log::Error("Scene '" + name + "' does not exist; staying in '" +
                           engine::SceneManager::ActiveSceneName() + "'");
        // The caller receives a real object on failure too, so it needs no null check; the
        // cancelled flag tells it apart from a load under way.
        auto op = std::make_shared<engine::AsyncOperation>();
        op->sceneName = name;
        op->allowSceneActivation = false;
        op->cancelled = true;
        return op;
    }
    auto op = engine::SceneManager::LoadSceneAsync(name);
    // Activation is switched off as soon as the operation exists, so the scene change waits until
    // the caller sets the flag.
    op->allowSceneActivation = false;
    return op;
}

// Looks the position up before it is saved, so a bad position leaves the saved one as it was.
std::string SceneTransitionManager::LevelSceneName(int levelNo) {
    const int id = LevelOrderWrapper::GetLevelID(levelNo);
    PlayerPrefsManager::SetCurrentLevel(levelNo);
    // The scene is named by level id and not by position: if position 7 holds id 23, then 7 is
    // saved and the name ends in 23.
    return SCENE_LEVEL_PREFIX + std::to_string(id);
}

// A position the play order cannot place is logged and leads to the main menu (or, held, to
// an operation that never activates); it never escapes to the caller.
void SceneTransitionManager::LoadLevel(int levelNo) {
    std::string name;
    try {
        name = LevelSceneName(levelNo);
    } catch (const std::exception& e) {
        engine::Log::Error("Play position " + std::to_string(levelNo) + " cannot be loaded: " + e.what());
        LoadMainScene(::MainMenuPopup::None);
        return;
    }
    RequestScene(name);
}

std::shared_ptr<engine::AsyncOperation> SceneTransitionManager::LoadLevelAsync(int levelNo) {
    std::string name;
    try {
        name = LevelSceneName(levelNo);
    } catch (const std::exception& e) {
        engine::Log::Error("Play position " + std::to_string(levelNo) + " cannot be loaded: " + e.what());
        auto op = std::make_shared<engine::AsyncOperation>();
        // No id is known here, so the name is built from the position; it only labels the
        // cancelled operation and is not loaded.
        op->sceneName = SCENE_LEVEL_PREFIX + std::to_string(levelNo);
        op->allowSceneActivation = false;
        op->cancelled = true;
        return op;
    }
    return RequestSceneHeld(name);
}

void SceneTransitionManager::LoadSuccessScene() { RequestScene(SCENE_SUCCESS); }

std::shared_ptr<engine::AsyncOperation> SceneTransitionManager::LoadSuccessSceneAsync() {
    return RequestSceneHeld(SCENE_SUCCESS);
}

void SceneTransitionManager::ReloadCurrentScene() { engine::SceneManager::ReloadScene(); }

void SceneTransitionManager::LoadMainScene(::MainMenuPopup popup) {
    // Stored before the scene is requested, so that the menu's Start finds it. Passing None also
    // clears an earlier request.
    MainMenuPopup = popup;
    RequestScene(SCENE_MAIN);
}

void SceneTransitionManager::LoadMainSceneShowCustomizationScreen() {
    MainMenuShowCustomizationScreen = true;
    RequestScene(SCENE_MAIN);
}

// The first matching case wins: end of the order, return from the rate scene, rate position, fixed
// popup, challenge popup, next level. If the rate level is 20, finishing position 20 leads to the
// rate scene although PopupDict has an entry for 20.
void SceneTransitionManager::LoadNextScene() {
    const int n = PlayerPrefsManager::CurrentLevel();
    const bool fromRateScene = engine::SceneManager::ActiveSceneName() == SCENE_RATE;
    // Runs ahead of all the returns below, so the challenge is checked on each call, even when
    // another case decides the scene.
    Challenge30Controller::CheckState();
    const int levelCount = PlayerPrefsManager::GetLevelCountForCurrentLanguage();

    if (n == levelCount) {
        LoadMainScene(::MainMenuPopup::GameEndMessage);
        return;
    }
    // Must come before the rate test: the position is still the same on leaving the rate scene, so
    // that test would match again and lead straight back to it.
    if (fromRateScene) {
        // At the largest int, n + 1 would overflow, which is undefined for signed values, so n is
        // kept.
        LoadLevel(n < std::numeric_limits<int>::max() ? n + 1 : n);
        return;
    }
    if (n == FirebaseRemoteConfigController::GetRateLevel()) {
        RequestScene(SCENE_RATE);
        return;
    }
    if (auto it = PopupDict.find(n); it != PopupDict.end()) {
        LoadMainScene(it->second);
        return;
    }
    const Challenge30State state = Challenge30Controller::State();
    if (state == Challenge30State::Failed) {
        LoadMainScene(::MainMenuPopup::Challenge30Fail);
        return;
    }
    if (state == Challenge30State::RewardEarned) {
        LoadMainScene(::MainMenuPopup::Challenge30Success);
        return;
    }
    // The challenge is offered with 0 or 1 rejections; from the second on, a Ready state falls
    // through to the next level.
    if (state == Challenge30State::Ready && Challenge30Controller::GetRejectCount() < 2) {
        LoadMainScene(::MainMenuPopup::Challenge30Start);
        return;
    }
    // The next position must be within the order and already reached: with n = 30 and a reached
    // level of 31 it loads 31, but with a reached level of 30 it falls through to the end message.
    // Testing n < levelCount first also keeps n + 1 from overflowing.
    if (n < levelCount && n + 1 <= PlayerPrefsManager::ReachedLevel()) {
        LoadLevel(n + 1);
        return;
    }
    LoadMainScene(::MainMenuPopup::GameEndMessage);
}
