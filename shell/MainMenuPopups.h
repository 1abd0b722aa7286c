#pragma once
// Shows, once, the popup that the previous scene asked the main menu for: the tutorial after
// position 5, the end-of-game message, a character unlocked, or a challenge popup made from
// its template under the menu's canvas.
#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "foundation/blocks/SerializedDictionary.h"
#include "shell/MainMenuPopup.h"

using MainMenuPopupDict = SerializedDictionary<MainMenuPopup, engine::Ref<engine::GameObject>>;
// Popup kind -> template name.
using MainMenuPopupTemplateDict = SerializedDictionary<MainMenuPopup, std::string>;

class MainMenuPopups : public engine::Component {
    ZERBIN_COMPONENT(MainMenuPopups)
public:
    // Shows `screen` in place of the home, its controls and the tab bar.
    void ShowScreen(const engine::Ref<engine::GameObject>& screen);
    // The close button of a shown screen: hides the screens and brings the home back.
    void CloseScreen();
    void GameEndMessageTryGame(const std::string& url);

    void Start() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    void Show(MainMenuPopup popup);

    engine::Ref<engine::GameObject> _homeObjects;
    engine::Ref<engine::GameObject> _homeUIObjects;
    engine::Ref<engine::GameObject> _bottomPanel;
    engine::Ref<engine::GameObject> _afterLevel5Message;
    engine::Ref<engine::GameObject> _gameEndMessage;
    engine::Ref<engine::Transform> _uiCanvas;
    MainMenuPopupTemplateDict _challenge30Dict;
    MainMenuPopupDict _characterUnlockedDict;
};
