/*
 * Sets the caption's localization key on the label, fills its level_no parameter with the number
 * and localizes it.
 */
#include "shell/LevelCaption.h"

#include <string>

#include "localization/LocalizationManagerExtensions.h"

void WriteLevelCaption(const engine::Ref<engine::TextLabel>& label, int levelNo) {
    DoredUvuraz::LocalizationSystem::Core::LocalizationManagerExtensions::SetLocalizationKey(label, "_LEVEL_X")
        .SetParameter("level_no", std::to_string(levelNo))
        .Localize();
}
