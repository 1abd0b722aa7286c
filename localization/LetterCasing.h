/*
 * Declares two enums with explicit numeric values and pairs every enumerator with its spelling as
 * text.
 */
#pragma once
// How a translated text is cased, and what a localized target takes from a phrase.
#include "engine/Fields.h"

namespace DoredUvuraz::LocalizationSystem::Core {

// Default leaves a text as it is; LocalizationManager::ConvertCasing applies the other two with
// the current culture's rules.
enum class LetterCasing : int { Default = 0, LowerCase = 10, UpperCase = 20 };

enum class LocalizationType : int { Text = 0, Sprite = 10, Material = 30, Color = 40 };

}  // namespace DoredUvuraz::LocalizationSystem::Core

// Stands outside the namespace, hence the full qualification. An enumerator added above needs a
// row here as well.
ZERBIN_ENUM_NAMES(DoredUvuraz::LocalizationSystem::Core::LetterCasing,
                  {"Default", DoredUvuraz::LocalizationSystem::Core::LetterCasing::Default},
                  {"LowerCase", DoredUvuraz::LocalizationSystem::Core::LetterCasing::LowerCase},
                  {"UpperCase", DoredUvuraz::LocalizationSystem::Core::LetterCasing::UpperCase})
ZERBIN_ENUM_NAMES(DoredUvuraz::LocalizationSystem::Core::LocalizationType,
                  {"Text", DoredUvuraz::LocalizationSystem::Core::LocalizationType::Text},
                  {"Sprite", DoredUvuraz::LocalizationSystem::Core::LocalizationType::Sprite},
                  {"Material", DoredUvuraz::LocalizationSystem::Core::LocalizationType::Material},
                  {"Color", DoredUvuraz::LocalizationSystem::Core::LocalizationType::Color})
