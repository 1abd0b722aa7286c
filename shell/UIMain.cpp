/*
 * Labels the start button with a play position and loads that same position on a press, since both
 * go through _levelButtonNo; banner and music switch as the menu is enabled and disabled.
 */
#include "shell/UIMain.h"

#include "engine/Registry.h"
#include "engine/audio/SoundManager.h"
#include "localization/LocalizationManager.h"
#include "services/ads/AdManager.h"
#include "shell/Challenge30Texts.h"
#include "shell/LevelCaption.h"
#include "shell/SceneTransitionManager.h"

ZERBIN_REGISTER_COMPONENT(UIMain)

using DoredUvuraz::LocalizationSystem::Core::LocalizationManager;
using DoredUvuraz::TavioLibs::AdsManager::Core::AdManager;

void UIMain::Awake() {
    SetLevelButtonText();
    if (_testStartButton) _testStartButton->SetActive(false);
}

void UIMain::SetLevelButtonText() {
    // Stored even without a label, so ButtonStart still gets the position.
    _levelButtonNo = Challenge30Texts::LevelButtonNo();
    if (_levelButtonText) WriteLevelCaption(_levelButtonText, _levelButtonNo);
}

void UIMain::ButtonStart() { SceneTransitionManager::LoadLevel(_levelButtonNo); }

void UIMain::OnEnable() {
    // Registered with this as owner so that OnDisable can drop it; otherwise the captured pointer
    // could be called after the menu is gone.
    LocalizationManager::LanguageSet.Add([this](auto) { SetLevelButtonText(); }, this);
    AdManager::HideBanner();
    // No playlist is requested before the sounds are loaded.
    if (engine::SoundManager::SoundsLoaded()) engine::SoundManager::StartPlaylist("BG");
}

void UIMain::OnDisable() {
    LocalizationManager::LanguageSet.RemoveOwner(this);
    AdManager::ShowBanner();
    if (engine::SoundManager::SoundsLoaded()) engine::SoundManager::StartPlaylist("BG_Gameplay");
}

void UIMain::Fields(engine::FieldVisitor& f) {
    f("_levelButtonText", _levelButtonText);
    f("_testStartButton", _testStartButton);
}

void UIMain::Methods(engine::MethodVisitor& m) {
    m("ButtonStart", [this] { ButtonStart(); });
    m("SetLevelButtonText", [this] { SetLevelButtonText(); });
}
