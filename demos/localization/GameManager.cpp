/*
 * Keeps the chosen language as an int among the saved preferences and, when the component awakes,
 * registers the pair of static functions that read and write it.
 */
#include "demos/localization/GameManager.h"

#include "demos/localization/PlayerPrefsHelper.h"
#include "localization/LocalizationManager.h"

namespace DoredUvuraz::LocalizationSystem::Demo {

ZERBIN_DEMO_REGISTER(LocalizationDemoGameManager, GameManager)

using Utilities::PlayerPrefsHelper;
using Utilities::PlayerPrefsIntKey;

Core::CustomSystemLanguage GameManager::LoadAppLanguage() {
    // The cast checks no range, so a stored number outside the enumeration is passed on unchanged.
    return static_cast<Core::CustomSystemLanguage>(PlayerPrefsHelper::GetInt(PlayerPrefsIntKey::AppLanguage, 0));
}

void GameManager::SaveAppLanguage(Core::CustomSystemLanguage language) {
    PlayerPrefsHelper::SetInt(PlayerPrefsIntKey::AppLanguage, static_cast<int>(language));
}

void GameManager::Awake() { Core::LocalizationManager::Init(&GameManager::LoadAppLanguage, &GameManager::SaveAppLanguage); }

}  // namespace DoredUvuraz::LocalizationSystem::Demo
