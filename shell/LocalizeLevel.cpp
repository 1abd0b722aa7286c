/*
 * Applies the saved language to a level scene in Start through two independent switches, one that
 * moves an object and one that picks a variant. Both look their entry up with ForLanguage.
 */
#include "shell/LocalizeLevel.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "state/PlayerPrefsManager.h"

ZERBIN_REGISTER_COMPONENT(LocalizeLevel)

void LocalizeLevel::Fields(engine::FieldVisitor& f) {
    f("_changePosition", _changePosition);
    f("_object", _object);
    f("_langPositions", _langPositions);
    f("_activateObject", _activateObject);
    f("_langObjects", _langObjects);
}

void LocalizeLevel::Start() {
    // The saved choice, not the resolved application language.
    const CustomSystemLanguage key = PlayerPrefsManager::GetCurrentLanguage();
    if (_changePosition && _object) {
        if (engine::Transform* at = ForLanguage(_langPositions, key)) _object->SetPosition(at->Position());
        else engine::Log::Error("LocalizeLevel --> no position for the language or English");
    }
    if (_activateObject) {
        // All variants are hidden before the choice is made, so whatever was active in the scene,
        // only the chosen one can be left showing.
        for (auto& [language, object] : _langObjects)
            if (object) object->SetActive(false);
        _activeObject = ForLanguage(_langObjects, key);
        if (_activeObject) _activeObject->SetActive(true);
        else engine::Log::Error("LocalizeLevel --> no object for the language or English");
    }
}
