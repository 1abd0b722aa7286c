#pragma once
// The entry point of the localization library: loads the phrase asset on first use, resolves
// keys to texts in the application language or a requested one (with fallback), fills in
// parameters, applies letter casing, and writes texts into labels with the font of the language
// the text came from.
//
//   LocalizationManager::Init(load, save);                 // before anything localizes
//   auto s = LocalizationManager::GetTranslation("_SHOP");  // s.Translation, s.Language
//   LocalizationManager::Localize("_LEVEL_X", label, {}, LetterCasing::UpperCase,
//       [](auto& phrase) { phrase.SetParameterValue("level_no", "7"); });
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "localization/CultureInfo.h"
#include "localization/LetterCasing.h"
#include "localization/LocalizationInfoAsset.h"
#include "localization/LocalizedString.h"

namespace engine {
class TextLabel;
}

namespace DoredUvuraz::LocalizationSystem::Core {

class LocalizationManager {
public:
    using PhraseInfo = Core::LocalizationInfoAsset::PhraseInfo;
    using TranslationInfo = Core::LocalizationInfoAsset::TranslationInfo;
    // Receives the phrase and sets its parameter values (PhraseInfo::SetParameterValue).
    using ParameterSetter = std::function<void(PhraseInfo&)>;

    // The name of the phrase asset under content/localization/.
    static constexpr std::string_view RESOURCE_NAME = "LocalizationInfoAsset";

    // Stores the functions that read and save the application language; they reach the asset
    // when it is next loaded.
    static void Init(Core::LocalizationInfoAsset::AppLanguageLoadGetter appLanguageLoadGetter,
                     Core::LocalizationInfoAsset::AppLanguageSaveSetter appLanguageSaveSetter);

    // The phrase asset, loaded when missing. An asset that cannot be loaded is logged and
    // replaced by an empty one (every key then reads as missing).
    static Core::LocalizationInfoAsset& LocalizationInfoAsset();

    // Raised after a language change, once every live localized component has refreshed.
    static inline engine::Event<CustomSystemLanguage> LanguageSet;

    // The text of a key. Without a setter the raw text is returned (placeholders stay); with
    // one, every parameter starts from its default, the setter sets the request's values, and
    // each {name} is replaced.
    static LocalizedString GetTranslation(const std::string& localizationKey,
                                          std::optional<CustomSystemLanguage> requestedLanguage = std::nullopt,
                                          LetterCasing letterCasing = LetterCasing::Default,
                                          const ParameterSetter& parameterSetter = {});
    // Writes the text into the label with the font of its language; none without a label.
    static std::optional<LocalizedString> Localize(const std::string& localizationKey,
                                                   engine::Ref<engine::TextLabel> label,
                                                   std::optional<CustomSystemLanguage> requestedLanguage = std::nullopt,
                                                   LetterCasing letterCasing = LetterCasing::Default,
                                                   const ParameterSetter& parameterSetter = {});

    // The slot's object as a T. Without a language: the application language with the
    // empty-slot fallback; with one: that language's slot as it is.
    template <class T>
    static LocalizedAsset<T> GetLocalizedAsset(const std::string& localizationKey,
                                               std::optional<CustomSystemLanguage> language = std::nullopt) {
        return LocalizedAsset<T>::From(LocalizedAssetSlot(localizationKey, language));
    }

    static TranslationInfo& GetTranslationInfo(const std::string& localizationKey, PhraseInfo*& phraseInfo,
                                               std::optional<CustomSystemLanguage> requestedLanguage = std::nullopt);
    // The slot in the application language with every parameter filled in from its current value.
    static TranslationInfo& GetProcessedTranslationInfo(const std::string& localizationKey);

    // Upper or lower case in the main thread's current culture; Default leaves the text.
    static std::string ConvertCasing(std::string_view value, LetterCasing letterCasing);
    // Shaped, visually ordered and reversed, for labels drawn right to left.
    static std::string GetRightToLeftFixedText(std::string_view value);

    static std::shared_ptr<const CultureInfo> GetCultureInfo(CustomSystemLanguage language);
    static std::shared_ptr<const CultureInfo> GetCultureInfo();

private:
    static TranslationInfo& LocalizedAssetSlot(const std::string& localizationKey,
                                               std::optional<CustomSystemLanguage> language);
};

}  // namespace DoredUvuraz::LocalizationSystem::Core
