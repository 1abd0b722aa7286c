#pragma once
// A fluent text request: a key with its own parameter values, a casing, an optional language
// and an optional target label.
//
//   LocalizableString::Get("_LEVEL_X").SetParameter("level_no", "7").Translation();
//   label.SetLocalizationKey(...) -> LocalizationManagerExtensions::SetLocalizationKey(label, key)
//       .SetParameter("level_no", "7").SetCasing(LetterCasing::UpperCase).Localize();
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "localization/LetterCasing.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedString.h"

namespace engine {
class TextLabel;
}

namespace DoredUvuraz::LocalizationSystem::Core {

class LocalizableString {
public:
    LocalizableString() = default;
    explicit LocalizableString(std::string localizationKey) : _localizationKey(std::move(localizationKey)) {}
    static LocalizableString Get(std::string localizationKey) { return LocalizableString(std::move(localizationKey)); }

    const std::string& LocalizationKey() const { return _localizationKey; }
    std::optional<CustomSystemLanguage> RequestedLanguage() const { return _requestedLanguage; }
    // The language of the slot that the last Translation read came from.
    CustomSystemLanguage Language() const { return _language; }
    Core::LetterCasing LetterCasing() const { return _letterCasing; }
    const engine::Ref<engine::TextLabel>& LocalizationTarget() const { return _localizationTarget; }
    void SetLocalizationTarget(engine::Ref<engine::TextLabel> label) { _localizationTarget = std::move(label); }

    LocalizableString& SetLanguage(CustomSystemLanguage language);
    // Stores the value under the name (a later value for the same name replaces it).
    LocalizableString& SetParameter(const std::string& parameterKey, std::string value);
    LocalizableString& SetCasing(Core::LetterCasing letterCasing);

    // Localizes the key into the target label; none (after an error log) without a target.
    std::optional<LocalizedString> Localize();
    // The text in the requested or application language, parameters filled in.
    std::string Translation();
    operator std::string() { return Translation(); }  // NOLINT: the text, as the callers use it

private:
    LocalizationManager::ParameterSetter Setter() const;

    std::string _localizationKey;
    std::optional<CustomSystemLanguage> _requestedLanguage;
    CustomSystemLanguage _language = CustomSystemLanguage::English;
    Core::LetterCasing _letterCasing = Core::LetterCasing::Default;
    engine::Ref<engine::TextLabel> _localizationTarget;
    std::optional<std::vector<std::pair<std::string, std::string>>> _parameters;  // made on first use
};

}  // namespace DoredUvuraz::LocalizationSystem::Core
