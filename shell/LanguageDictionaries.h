#pragma once
// Language-keyed dictionaries of scene data. In content a language is written by its name in
// the language enumeration (English, German, Malay, ...) or its number:
//
//   _langObjects:
//     keyData: [English, German, Turkish]
//     valueData: [/Keyboards/English, /Keyboards/German, /Keyboards/Turkish]
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "foundation/blocks/SerializedDictionary.h"
#include "localization/CustomSystemLanguageNames.h"

using LanguageButtonDict =
    SerializedDictionary<DoredUvuraz::LocalizationSystem::Core::CustomSystemLanguage, engine::Ref<engine::Button>>;
using LanguagePositionDict =
    SerializedDictionary<DoredUvuraz::LocalizationSystem::Core::CustomSystemLanguage, engine::Ref<engine::Transform>>;
using LanguageObjectDict =
    SerializedDictionary<DoredUvuraz::LocalizationSystem::Core::CustomSystemLanguage, engine::Ref<engine::GameObject>>;
