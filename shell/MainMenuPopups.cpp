/*
 * Start takes the request left in SceneTransitionManager and passes it to Show, which picks a
 * route by kind: the tutorial screen, the end message, a template instance or a character screen.
 * The tutorial and character screens go through ShowScreen, which also hides the home parts, while
 * the end message and the template popups appear with the home left as it was. CloseScreen brings
 * the home back.
 */
#include "shell/MainMenuPopups.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "platform/sdk/UrlOpener.h"
#include "shell/SceneTransitionManager.h"

ZERBIN_REGISTER_COMPONENT(MainMenuPopups)

void MainMenuPopups::Start() {
    const MainMenuPopup p = SceneTransitionManager::MainMenuPopup;
    // Consumed before it is shown, so that a popup that fails to show is not asked again.
    SceneTransitionManager::MainMenuPopup = MainMenuPopup::None;
    Show(p);
}

void MainMenuPopups::Show(MainMenuPopup p) {
    if (p == MainMenuPopup::None) return;
    if (p == MainMenuPopup::AfterLevel5Tutorial) {
        ShowScreen(_afterLevel5Message);
        return;
    }
    if (p == MainMenuPopup::GameEndMessage) {
        if (_gameEndMessage) _gameEndMessage->SetActive(true);
        return;
    }
    // The two dictionaries share the remaining kinds: one found here is built from its template
    // name under the canvas, and only a kind missing here is looked up among the character
    // screens.
    if (auto t = _challenge30Dict.find(p); t != _challenge30Dict.end()) {
        if (engine::GameObject* popup = engine::InstantiateTemplate(t->second, _uiCanvas.Get())) popup->SetActive(true);
        return;
    }
    auto screen = _characterUnlockedDict.find(p);
    if (screen == _characterUnlockedDict.end()) {
        engine::Log::Error("MainMenuPopups: no screen for the requested popup " + std::to_string(static_cast<int>(p)));
        return;
    }
    ShowScreen(screen->second);
}

void MainMenuPopups::ShowScreen(const engine::Ref<engine::GameObject>& screen) {
    if (screen) screen->SetActive(true);
    for (const auto* o : {&_homeObjects, &_homeUIObjects, &_bottomPanel})
        if (*o) (*o)->SetActive(false);
}

void MainMenuPopups::CloseScreen() {
    // Hides each screen that may be up instead of remembering which one was shown, so the same
    // close method serves them all. Popups made from templates are not among them.
    for (const auto* o : {&_afterLevel5Message, &_gameEndMessage})
        if (*o) (*o)->SetActive(false);
    for (auto& [kind, screen] : _characterUnlockedDict)
        if (screen) screen->SetActive(false);
    for (const auto* o : {&_homeObjects, &_homeUIObjects, &_bottomPanel})
        if (*o) (*o)->SetActive(true);
}

void MainMenuPopups::GameEndMessageTryGame(const std::string& url) { platform::UrlOpener::OpenURL(url); }

void MainMenuPopups::Fields(engine::FieldVisitor& f) {
    f("_homeObjects", _homeObjects);
    f("_homeUIObjects", _homeUIObjects);
    f("_bottomPanel", _bottomPanel);
    f("_afterLevel5Message", _afterLevel5Message);
    f("_gameEndMessage", _gameEndMessage);
    f("_uiCanvas", _uiCanvas);
    f("_challenge30Dict", _challenge30Dict);
    f("_characterUnlockedDict", _characterUnlockedDict);
}

void MainMenuPopups::Methods(engine::MethodVisitor& m) {
    m("CloseScreen", [this] { CloseScreen(); });
    m("GameEndMessageTryGame",
      std::function<void(const std::string&)>([this](const std::string& url) { GameEndMessageTryGame(url); }));
}
