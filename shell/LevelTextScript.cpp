/*
 * Puts the current play position into the caption's "level_no" parameter on each enable, so a
 * caption shown again picks up a position that has changed since.
 */
#include "shell/LevelTextScript.h"

#include <string>

#include "engine/Registry.h"
#include "localization/LocalizationManagerExtensions.h"
#include "state/PlayerPrefsManager.h"

ZERBIN_REGISTER_COMPONENT(LevelTextScript)

void LevelTextScript::OnEnable() {
    DoredUvuraz::LocalizationSystem::Core::LocalizationManagerExtensions::SetLocalizationKey(text, "_LEVEL_X")
        .SetParameter("level_no", std::to_string(PlayerPrefsManager::CurrentLevel()))
        .Localize();
}
