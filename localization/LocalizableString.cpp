/*
 * Collects the settings of one text request and hands them to LocalizationManager. Each setter
 * returns the object itself so that calls can be chained, and no phrase is looked up before
 * Translation or Localize runs.
 */
#include "localization/LocalizableString.h"

#include "engine/Log.h"
#include "engine/ui/Text.h"

namespace DoredUvuraz::LocalizationSystem::Core {

LocalizableString& LocalizableString::SetLanguage(CustomSystemLanguage language) {
    _requestedLanguage = language;
    return *this;
}

LocalizableString& LocalizableString::SetParameter(const std::string& parameterKey, std::string value) {
    if (!_parameters) _parameters.emplace();
    for (auto& [name, stored] : *_parameters) {
        if (name == parameterKey) {
            stored = std::move(value);
            return *this;
        }
    }
    _parameters->emplace_back(parameterKey, std::move(value));
    return *this;
}

LocalizableString& LocalizableString::SetCasing(Core::LetterCasing letterCasing) {
    _letterCasing = letterCasing;
    return *this;
}

LocalizationManager::ParameterSetter LocalizableString::Setter() const {
    // An empty function makes GetTranslation show the raw text, with its {name} placeholders,
    // instead of filling in the default values.
    if (!_parameters || _parameters->empty()) return {};
    // The list is captured by copy, so the function doesn't depend on this object. A name the
    // phrase doesn't declare makes SetParameterValue throw.
    return [parameters = *_parameters](LocalizationManager::PhraseInfo& phrase) {
        for (const auto& [name, value] : parameters) phrase.SetParameterValue(name, value);
    };
}

std::string LocalizableString::Translation() {
    LocalizedString result =
        LocalizationManager::GetTranslation(_localizationKey, _requestedLanguage, _letterCasing, Setter());
    // This is the fallback language when the wanted slot was empty.
    _language = result.Language;
    return result.Translation;
}

std::optional<LocalizedString> LocalizableString::Localize() {
    if (!_localizationTarget) {
        engine::Log::Error("LocalizableString --> Localize --> LocalizationTarget doesn't exist!");
        return std::nullopt;
    }
    return LocalizationManager::Localize(_localizationKey, _localizationTarget, _requestedLanguage, _letterCasing,
                                         Setter());
}

}  // namespace DoredUvuraz::LocalizationSystem::Core
