/*
 * Keeps the coin and gem counters current, opens screens on top of a scene and turns a released
 * back key into a single action. Static events of the coin animator, the player prefs, the store,
 * the hint panel, the skip popup and the level drive the counters and some openings; they are
 * attached under the canvas as owner on enable and removed by that owner on disable. Screens made
 * from named templates go through CreateScreen, while the hint panel is copied from an object. The
 * back key runs from Update to BackKeyReleased, where BackKeyChain picks the step, and its two
 * static fields are shared by all canvases.
 */
#include "shell/UICanvas.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/audio/SoundManager.h"
#include "engine/input/Input.h"
#include "shell/BackKeyChain.h"
#include "shell/ExitPopup.h"
#include "shell/Levels.h"
#include "shell/SelectLanguagePanel.h"
#include "shell/Settings.h"
#include "shell/UICustomization.h"
#include "store/OfferPopups.h"
#include "shell/CoinAnimator.h"
#include "shell/GamePause.h"
#include "shell/HintPanel.h"
#include "shell/LevelBase.h"
#include "state/PlayerPrefsManager.h"
#include "store/Shop.h"
#include "shell/SkipPopup.h"
#include "shell/SceneTransitionManager.h"
#include "shell/SuccessScene.h"
#include "store/StoreShellHooks.h"

ZERBIN_REGISTER_COMPONENT(UICanvas)

namespace {
// The store and its offers sit below the shell; they reach the level overlay, the wardrobe's
// scene change, the screen canvas and the success screen's events through these hooks.
void InstallStoreHooks() {
    StoreShellHooks::DisableLevelImage = [] { LevelBase::DisableImage(); };
    StoreShellHooks::LoadMainSceneShowCustomizationScreen = [] {
        SceneTransitionManager::LoadMainSceneShowCustomizationScreen();
    };
    // The canvas is looked up on each call instead of being stored, so a scene change leaves no
    // old pointer behind. The caller gets nullptr when the active scene has no UICanvas.
    StoreShellHooks::ScreenCanvas = []() -> engine::Transform* {
        UICanvas* canvas = engine::SceneManager::ActiveScene().FindComponent<UICanvas>();
        return canvas ? &canvas->Transform() : nullptr;
    };
    // The three events are static and outlive any one success screen, so the owner tag is what
    // ties the handlers to their subscriber. Add does not look for duplicates: attaching twice
    // with one owner makes each handler run twice until that owner is detached.
    StoreShellHooks::AttachSuccessScreen = [](const void* owner, std::function<void()> giftAnimationStart,
                                              std::function<void()> animationCompleted,
                                              std::function<void()> destroyed) {
        SuccessScene::GiftAnimationStart.Add(std::move(giftAnimationStart), owner);
        SuccessScene::AnimationCompleted.Add(std::move(animationCompleted), owner);
        SuccessScene::Destroyed.Add(std::move(destroyed), owner);
    };
    // Removes everything the owner added, however often it attached. The owner must not be null,
    // because null also matches handlers that were added without an owner.
    StoreShellHooks::DetachSuccessScreen = [](const void* owner) {
        SuccessScene::GiftAnimationStart.RemoveOwner(owner);
        SuccessScene::AnimationCompleted.RemoveOwner(owner);
        SuccessScene::Destroyed.RemoveOwner(owner);
    };
}
}  // namespace

ZERBIN_ENGINE_SYSTEM(UICanvasStoreHooks, InstallStoreHooks, StoreShellHooks::Reset)
ZERBIN_ENGINE_SYSTEM(UICanvasBackKey, UICanvas::ResetBackKey, UICanvas::ResetBackKey)

void UICanvas::ResetBackKey() {
    // These fields are static and survive scene changes, so a press that was half finished would
    // otherwise carry over. The frame value -1 means that no release has been handled yet.
    s_backTakenByPicker = false;
    s_backHandledFrame = -1;
}

namespace {
void SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

// The counters are written first because changes raised while the canvas was disabled reached no
// handler here. Every handler captures this, so each Add needs its matching RemoveOwner in
// OnDisable.
void UICanvas::OnEnable() {
    UpdateCoinText();
    UpdateGemText();
    CoinAnimator::CoinAnimationCompleted.Add([this] { UpdateCoinText(); }, this);
    PlayerPrefsManager::CoinRemovedEvent.Add([this] { UpdateCoinText(); }, this);
    CoinAnimator::GemAnimationCompleted.Add([this] { UpdateGemText(); }, this);
    PlayerPrefsManager::GemRemovedEvent.Add([this] { UpdateGemText(); }, this);
    Shop::ShopClosedEvent.Add([this] { ShopClosed(); }, this);
    HintPanel::NotEnoughCoinEvent.Add([this] { ShopOpen(); }, this);
    SkipPopup::NotEnoughCoinEvent.Add([this] { ShopOpen(); }, this);
    LevelBase::ShowAdBreakScreen.Add([this] { ShowAdBreakScreen(); }, this);
    // ShopOpen later moves the counters to the last place; this is the index that ShopClosed puts
    // them back to.
    if (_dynamicCanvas) _dynamicCanvasSiblingIndex = _dynamicCanvas->GetSiblingIndex();
}

// An event missing from this list would keep calling a disabled or destroyed canvas, and the next
// OnEnable would attach a second handler beside the old one.
void UICanvas::OnDisable() {
    CoinAnimator::CoinAnimationCompleted.RemoveOwner(this);
    PlayerPrefsManager::CoinRemovedEvent.RemoveOwner(this);
    CoinAnimator::GemAnimationCompleted.RemoveOwner(this);
    PlayerPrefsManager::GemRemovedEvent.RemoveOwner(this);
    Shop::ShopClosedEvent.RemoveOwner(this);
    HintPanel::NotEnoughCoinEvent.RemoveOwner(this);
    SkipPopup::NotEnoughCoinEvent.RemoveOwner(this);
    LevelBase::ShowAdBreakScreen.RemoveOwner(this);
}

// Game time runs again once no screen holds it.
void UICanvas::OnDestroy() { GamePause::Release(*this); }

void UICanvas::Update() {
    // Update runs before the picker's LateUpdate, so an open picker is seen on the frame its
    // key-down closes it.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) s_backTakenByPicker = SelectLanguagePanel::isOpened;
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    // This test must come before the picker flag is read. Say the picker took the key-down and the
    // release comes in frame 106: the first canvas stores 106 and clears the flag. A second canvas
    // updating in frame 106 would find the flag false and act on the press if it were not stopped
    // here.
    if (s_backHandledFrame == engine::Time::frameCount) return;
    s_backHandledFrame = engine::Time::frameCount;
    if (s_backTakenByPicker) {
        s_backTakenByPicker = false;
        return;
    }
    BackKeyReleased();
}

// Collects what is open into one snapshot, lets Choose decide the priority, then carries out the
// single action it returns. A popup counts as shown only if its parents are active too, so one
// under a hidden parent does not use up the press.
void UICanvas::BackKeyReleased() {
    auto shown = [](const engine::Ref<engine::GameObject>& o) { return o && o->ActiveInHierarchy(); };
    BackKeyScreens open;
    open.removeAdsOffer = RemoveAdsOfferPopup::IsActive();
    open.skipPopup = shown(_skipPopup);
    open.watchAdPopup = shown(_watchAdPopup);
    open.hintPanel = HintPanel::IsOpen;
    open.shop = Shop::IsOpen;
    open.levels = Levels::IsOpen;
    open.settings = Settings::IsOpen;
    open.customization = UICustomization::IsOpen;
    open.inMainScene = engine::SceneManager::ActiveSceneName() == SceneTransitionManager::SCENE_MAIN;
    open.exitPopup = ExitPopup::IsActive();
    // A screen flagged open whose instance is gone falls through to the next step.
    if (open.hintPanel && !HintPanel::Instance) open.hintPanel = false;
    // Clearing the flag also protects the switch below, which calls through Instance without a
    // check of its own.
    if (open.shop && !Shop::Instance) open.shop = false;
    if (open.levels && !Levels::Instance) open.levels = false;
    if (open.settings && !Settings::Instance) open.settings = false;
    if (open.customization && !UICustomization::Instance) open.customization = false;

    // The two popup cases use their references unchecked. That holds as long as Choose returns
    // them only for a flag that is true, since shown() is true only for a set reference.
    switch (BackKeyChain::Choose(open)) {
    case BackKeyAction::CloseRemoveAdsOffer: RemoveAdsOfferPopup::Close(); break;
    case BackKeyAction::HideSkipPopup: _skipPopup->SetActive(false); break;
    case BackKeyAction::HideWatchAdPopup: _watchAdPopup->SetActive(false); break;
    case BackKeyAction::CloseHintPanel: HintPanel::Instance->ClosePanel(); break;
    case BackKeyAction::CloseShop: Shop::Instance->ButtonClose(); break;
    case BackKeyAction::CloseLevels: Levels::Instance->ButtonBack(); break;
    case BackKeyAction::CloseSettings: Settings::Instance->ButtonClose(); break;
    case BackKeyAction::CloseCustomization: UICustomization::Instance->ButtonBack(); break;
    case BackKeyAction::LoadMainScene: SceneTransitionManager::LoadMainScene(MainMenuPopup::None); break;
    case BackKeyAction::CloseExitPopup: ExitPopup::Close(); break;
    case BackKeyAction::OpenExitPopup: ExitPopup::Open(); break;
    }
}

// Reads the stored total instead of adding an amount, so repeated or merged events still end at
// the right number.
void UICanvas::UpdateCoinText() {
    if (_coinText) _coinText->SetText(std::to_string(PlayerPrefsManager::CoinCount()));
}

void UICanvas::UpdateGemText() {
    if (_gemText) _gemText->SetText(std::to_string(PlayerPrefsManager::GemCount()));
}

// The field argument serves only the error message. Each call makes another copy, so a caller that
// wants one screen at a time has to check first.
engine::GameObject* UICanvas::CreateScreen(const std::string& name, const char* field) {
    if (name.empty()) {
        engine::Log::Error(std::string("UICanvas: ") + field + " is not set");
        return nullptr;
    }
    engine::GameObject* screen = engine::InstantiateTemplate(name, &Transform());
    if (!screen) return nullptr;  // the loader logged why
    screen->SetActive(true);
    return screen;
}

// Taking over the counters' index pushes them one place up. With the counters at 4 and the new
// screen appended at 7, the screen moves to 4 and the counters to 5, directly above it.
void UICanvas::PlaceBelowCounters(engine::GameObject& screen) {
    if (_dynamicCanvas) screen.Transform().SetSiblingIndex(_dynamicCanvas->GetSiblingIndex());
}

engine::GameObject* UICanvas::ShopOpen() {
    engine::GameObject* shop = CreateScreen(_shopPrefab, "_shopPrefab");
    if (_dynamicCanvas) _dynamicCanvas->SetAsLastSibling();
    // The flag is set only when this opening really changed the button. Where the gem button was
    // already visible, the flag is left alone, so this opening gives ShopClosed no reason to hide
    // it. The caption below follows the same rule.
    if (_gemButton && !_gemButton->ActiveSelf()) {
        _gemButton->SetActive(true);
        _shopReturnCloseGemButton = true;
    }
    if (_levelTextGO && _levelTextGO->ActiveSelf()) {
        _levelTextGO->SetActive(false);
        _shopReturnActivateLevelText = true;
    }
    return shop;
}

// Runs from the store's closed event, and shows the ad popup on each close without looking at
// whether anything was bought.
void UICanvas::ShopClosed() {
    SetShown(_watchAdPopup, true);
    if (_dynamicCanvas) _dynamicCanvas->SetSiblingIndex(_dynamicCanvasSiblingIndex);
    if (_shopReturnActivateLevelText) SetShown(_levelTextGO, true);
    if (_shopReturnCloseGemButton) SetShown(_gemButton, false);
}

engine::GameObject* UICanvas::ButtonSettings() {
    engine::GameObject* screen = CreateScreen(_settingsPrefab, "_settingsPrefab");
    if (screen) PlaceBelowCounters(*screen);
    return screen;
}

engine::GameObject* UICanvas::ButtonLevels() {
    engine::GameObject* screen = CreateScreen(_levelsPrefab, "_levelsPrefab");
    if (screen) PlaceBelowCounters(*screen);
    return screen;
}

// A null result means either that a panel is already open or that the source object is not set;
// only the second is logged.
engine::GameObject* UICanvas::ButtonHints() {
    if (HintPanel::IsOpen) return nullptr;
    if (!_hintPanelPrefab) {
        engine::Log::Error("UICanvas: _hintPanelPrefab is not set");
        return nullptr;
    }
    // The source object is kept hidden, so the copy has to be activated explicitly.
    engine::GameObject* panel = engine::Instantiate(*_hintPanelPrefab, &Transform());
    panel->SetActive(true);
    PlaceBelowCounters(*panel);
    return panel;
}

void UICanvas::ButtonSkip() { SetShown(_skipPopup, true); }

// The row's own active state decides the direction, so there is no separate flag to keep in step.
// The button's colour and its two child images must change together with the row in both branches.
void UICanvas::ButtonSettingsGamePlay() {
    if (!_gamePlaySettingsButtons) {
        engine::Log::Error("UICanvas: _gamePlaySettingsButtons is not set");
        return;
    }
    // The row holds game time while it is shown and lets go when hidden (GamePlaySettings), so
    // hiding it never restarts the game under another open screen.
    if (_gamePlaySettingsButtons->ActiveSelf()) {
        if (_gamePlaySettingsButtonImage) _gamePlaySettingsButtonImage->SetColor(_gamePlaySettingsButtonColorNormal);
        SetShown(_gamePlaySettingsButtonChildPressed, false);
        SetShown(_gamePlaySettingsButtonChildNormal, true);
        _gamePlaySettingsButtons->SetActive(false);
        engine::SoundManager::PlaySoundAndForget("UI_Click_Close");
    } else {
        if (_gamePlaySettingsButtonImage) _gamePlaySettingsButtonImage->SetColor(_gamePlaySettingsButtonColorPressed);
        SetShown(_gamePlaySettingsButtonChildNormal, false);
        SetShown(_gamePlaySettingsButtonChildPressed, true);
        _gamePlaySettingsButtons->SetActive(true);
        engine::SoundManager::PlaySoundAndForget("UI_Click_Generic");
    }
}

engine::GameObject* UICanvas::ShowAdBreakScreen() { return CreateScreen(_adBreakScreenPrefab, "_adBreakScreenPrefab"); }

// The strings are the keys under which the values are visited, so renaming one breaks data that
// uses the old name. Runtime state, such as the saved sibling index and the store flags, is left
// out on purpose of this list.
void UICanvas::Fields(engine::FieldVisitor& f) {
    f("_settingsPrefab", _settingsPrefab);
    f("_levelsPrefab", _levelsPrefab);
    f("_shopPrefab", _shopPrefab);
    f("_hintPanelPrefab", _hintPanelPrefab);
    f("_adBreakScreenPrefab", _adBreakScreenPrefab);
    f("_dynamicCanvas", _dynamicCanvas);
    f("_watchAdPopup", _watchAdPopup);
    f("_skipPopup", _skipPopup);
    f("_coinText", _coinText);
    f("_gemText", _gemText);
    f("_gemButton", _gemButton);
    f("_levelTextGO", _levelTextGO);
    f("_gamePlaySettingsButtonImage", _gamePlaySettingsButtonImage);
    f("_gamePlaySettingsButtonChildNormal", _gamePlaySettingsButtonChildNormal);
    f("_gamePlaySettingsButtonChildPressed", _gamePlaySettingsButtonChildPressed);
    f("_gamePlaySettingsButtons", _gamePlaySettingsButtons);
    f("_gamePlaySettingsButtonColorNormal", _gamePlaySettingsButtonColorNormal);
    f("_gamePlaySettingsButtonColorPressed", _gamePlaySettingsButtonColorPressed);
}

// The lambdas drop the returned screen pointers, giving all entries the same form without
// arguments or result.
void UICanvas::Methods(engine::MethodVisitor& m) {
    m("ShopOpen", [this] { ShopOpen(); });
    m("ButtonCoin", [this] { ButtonCoin(); });
    m("ButtonGem", [this] { ButtonGem(); });
    m("ButtonSettings", [this] { ButtonSettings(); });
    m("ButtonLevels", [this] { ButtonLevels(); });
    m("ButtonHints", [this] { ButtonHints(); });
    m("ButtonSkip", [this] { ButtonSkip(); });
    m("ButtonSettingsGamePlay", [this] { ButtonSettingsGamePlay(); });
    m("UpdateCoinText", [this] { UpdateCoinText(); });
    m("UpdateGemText", [this] { UpdateGemText(); });
}
