#pragma once
// Localization operations on text labels.
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "localization/LetterCasing.h"
#include "localization/LocalizableString.h"
#include "localization/LocalizationManager.h"

namespace engine {
class TextLabel;
}

namespace DoredUvuraz::LocalizationSystem::Core {

struct LocalizationManagerExtensions {
    // A request for the key that targets the label; nothing is shown until Localize().
    static LocalizableString SetLocalizationKey(engine::Ref<engine::TextLabel> label, std::string localizationKey);
    // The key's text (placeholders as written) in the label, with the language's font.
    static std::optional<LocalizedString> Localize(engine::Ref<engine::TextLabel> label,
                                                   const std::string& localizationKey,
                                                   LetterCasing letterCasing = LetterCasing::Default,
                                                   std::optional<CustomSystemLanguage> requestedLanguage = std::nullopt);
    // Targets the request at the label and localizes it.
    static std::optional<LocalizedString> Localize(engine::Ref<engine::TextLabel> label,
                                                   LocalizableString& localizableString);
    template <class T>
    static LocalizedAsset<T> GetLocalizedAsset(const std::string& localizationKey,
                                               std::optional<CustomSystemLanguage> requestedLanguage = std::nullopt) {
        return LocalizationManager::GetLocalizedAsset<T>(localizationKey, requestedLanguage);
    }
};

}  // namespace DoredUvuraz::LocalizationSystem::Core
