/*
 * Turns the current play position into a level id through the play order and localizes that
 * level's question key into the label. When the order has no level for the position, the error is
 * logged and the label is left untouched.
 */
#include "shell/QuestionText.h"

#include <string>

#include "engine/Log.h"
#include "engine/Registry.h"
#include "localization/LocalizationManagerExtensions.h"
#include "shell/LevelOrder.h"
#include "shell/LevelOrderWrapper.h"

ZERBIN_REGISTER_COMPONENT(QuestionText)

void QuestionText::Start() {
    int levelId = 0;
    try {
        levelId = LevelOrderWrapper::GetCurrentLevelID();
    } catch (const LevelOrderError& e) {
        engine::Log::Error(std::string("QuestionText: no level for the current play position: ") + e.what());
        return;
    }
    DoredUvuraz::LocalizationSystem::Core::LocalizationManagerExtensions::Localize(
        text, "LEVEL_TEXT_" + std::to_string(levelId));
}
