#pragma once
// The head-up canvas of the main menu, of every level scene and of the success screen: the coin
// (bulb) and gem counters, and the screens that open on top of a scene (settings, level picker,
// store, hint panel, skip popup, in-level settings row, ad-break screen).
//
// The counters change at once when coins or gems are spent; an addition shows only when the
// flying icons of the CoinAnimator have arrived. Handlers are attached only while the canvas is
// enabled. Screens made from templates are created under this canvas, just below the counters.
//
// The back key is handled here, once per press, when it is released: the first applicable step
// of the chain (BackKeyChain) is taken. A press that the language picker took when the key went
// down (it closes itself then) takes nothing else.
#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UICanvas : public engine::Component {
    ZERBIN_COMPONENT(UICanvas)
public:
    void UpdateCoinText();
    void UpdateGemText();

    // Creates the store screen; the counters stay on top, the gem button shows and the level
    // caption hides while it is open.
    engine::GameObject* ShopOpen();
    void ButtonCoin() { ShopOpen(); }
    void ButtonGem() { ShopOpen(); }
    // The store screen closed: offers coins for a rewarded ad and restores the caption, the gem
    // button and the counters' place.
    void ShopClosed();

    engine::GameObject* ButtonSettings();
    engine::GameObject* ButtonLevels();
    // Opens the hint panel unless one is open.
    engine::GameObject* ButtonHints();
    void ButtonSkip();
    // Shows or hides the in-level settings row (game time stands still while it is shown).
    void ButtonSettingsGamePlay();
    engine::GameObject* ShowAdBreakScreen();

    // Takes the back key's action for what is open now.
    void BackKeyReleased();
    static void ResetBackKey();

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    // A copy of template `name` under this canvas, placed just below the counters; nullptr
    // (logged) when the name is empty or the template does not load.
    engine::GameObject* CreateScreen(const std::string& name, const char* field);
    void PlaceBelowCounters(engine::GameObject& screen);

    // Templates (content/templates/NAME.yaml).
    std::string _settingsPrefab;
    std::string _levelsPrefab;
    std::string _shopPrefab;
    std::string _adBreakScreenPrefab;
    // The hidden hint panel of the level display that copies are made from.
    engine::Ref<engine::GameObject> _hintPanelPrefab;

    engine::Ref<engine::Transform> _dynamicCanvas;  // the child that holds the counters
    engine::Ref<engine::GameObject> _watchAdPopup;
    engine::Ref<engine::GameObject> _skipPopup;
    engine::Ref<engine::TextLabel> _coinText;
    engine::Ref<engine::TextLabel> _gemText;
    engine::Ref<engine::GameObject> _gemButton;
    engine::Ref<engine::GameObject> _levelTextGO;
    engine::Ref<engine::Image> _gamePlaySettingsButtonImage;
    engine::Ref<engine::GameObject> _gamePlaySettingsButtonChildNormal;
    engine::Ref<engine::GameObject> _gamePlaySettingsButtonChildPressed;
    engine::Ref<engine::GameObject> _gamePlaySettingsButtons;
    engine::Color _gamePlaySettingsButtonColorNormal = engine::Color::White();
    engine::Color _gamePlaySettingsButtonColorPressed = engine::Color::White();

    // A press whose key-down the language picker took; the matching release is ignored.
    static inline bool s_backTakenByPicker = false;
    // The frame whose release was handled, so that a second canvas of a scene does not act again.
    static inline int s_backHandledFrame = -1;

    int _dynamicCanvasSiblingIndex = 0;
    // Set by an opening of the store, never cleared: every later close on this canvas restores.
    bool _shopReturnActivateLevelText = false;
    bool _shopReturnCloseGemButton = false;
};
