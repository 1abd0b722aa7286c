/*
 * Wires the localization library to the saved state: the first instance claims s_instance,
 * outlives scene changes and hands the library a reader and a writer for the language. From then
 * on, LanguageSet makes LevelOrderWrapper load the play order again.
 */
#include "shell/LocalizationInitializer.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "localization/LocalizationManager.h"
#include "shell/LevelOrderWrapper.h"
#include "state/PlayerPrefsManager.h"

ZERBIN_REGISTER_COMPONENT(LocalizationInitializer)
ZERBIN_ENGINE_SYSTEM(LocalizationInitializer, LocalizationInitializer::ResetStatics,
                     LocalizationInitializer::ResetStatics)

using DoredUvuraz::LocalizationSystem::Core::CustomSystemLanguage;
using DoredUvuraz::LocalizationSystem::Core::LocalizationManager;

void LocalizationInitializer::ResetStatics() { s_instance.Reset(); }

void LocalizationInitializer::Awake() {
    // A second copy leaves before Init and before the LanguageSet handler is added, so the play
    // order is not loaded twice for one language change.
    if (s_instance && s_instance.Get() != this) {
        engine::Destroy(&GameObject());
        return;
    }
    s_instance = this;
    engine::DontDestroyOnLoad(&GameObject());
    LocalizationManager::Init([] { return PlayerPrefsManager::GetCurrentLanguage(); },
                              [](CustomSystemLanguage language) { PlayerPrefsManager::SetCurrentLanguage(language); });
    LocalizationManager::LanguageSet.Add([](CustomSystemLanguage) { LevelOrderWrapper::LoadLevelOrder(); });
}
