#pragma once
// Adapts a level scene to the saved language once, when the level starts: moves one object to
// the position stored for the language and shows only the object stored for it, hiding the
// others. A language without an entry takes English's; when English has none either, the object
// stays where it is and every variant stays hidden (logged). Later language changes redo nothing.
//
// Levels that keep a variant per language (Level11: a keyboard and its password per language)
// put one LocalizeLevel beside their level component and read the chosen variant through
// ActiveObject(), or look a language up themselves with ForLanguage():
//
//   - type: LocalizeLevel
//     _activateObject: true
//     _langObjects:
//       keyData: [English, German]
//       valueData: [/Keyboards/English, /Keyboards/German]
//
//   auto* keyboard = LocalizeLevel::ForLanguage(_keyboards, PlayerPrefsManager::GetCurrentLanguage());
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "localization/CustomSystemLanguage.h"
#include "shell/LanguageDictionaries.h"

class LocalizeLevel : public engine::Component {
    ZERBIN_COMPONENT(LocalizeLevel)
public:
    using CustomSystemLanguage = DoredUvuraz::LocalizationSystem::Core::CustomSystemLanguage;

    // The entry for `language`, else English's, else null.
    template <class Dict>
    static auto ForLanguage(const Dict& dict, CustomSystemLanguage language) -> decltype(dict.begin()->second.Get()) {
        auto it = dict.find(language);
        if (it == dict.end() || !it->second) it = dict.find(CustomSystemLanguage::English);
        if (it == dict.end()) return nullptr;
        return it->second.Get();
    }

    // The variant shown at start (null before start or without one).
    engine::GameObject* ActiveObject() const { return _activeObject.Get(); }

    void Start() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    bool _changePosition = false;
    engine::Ref<engine::Transform> _object;
    LanguagePositionDict _langPositions;
    bool _activateObject = false;
    LanguageObjectDict _langObjects;
    engine::Ref<engine::GameObject> _activeObject;
};
