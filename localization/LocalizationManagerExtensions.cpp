/*
 * Bridges text labels to LocalizableString requests and LocalizationManager: one function only
 * prepares a request, while both Localize overloads write into the label right away.
 */
#include "localization/LocalizationManagerExtensions.h"

#include "engine/ui/Text.h"

namespace DoredUvuraz::LocalizationSystem::Core {

LocalizableString LocalizationManagerExtensions::SetLocalizationKey(engine::Ref<engine::TextLabel> label,
                                                                    std::string localizationKey) {
    LocalizableString request = LocalizableString::Get(std::move(localizationKey));
    request.SetLocalizationTarget(std::move(label));
    return request;
}

std::optional<LocalizedString> LocalizationManagerExtensions::Localize(engine::Ref<engine::TextLabel> label,
                                                                       const std::string& localizationKey,
                                                                       LetterCasing letterCasing,
                                                                       std::optional<CustomSystemLanguage> requestedLanguage) {
    // The manager takes the language before the casing, the reverse of this function's own
    // parameter order, so the last two arguments are swapped here.
    return LocalizationManager::Localize(localizationKey, std::move(label), requestedLanguage, letterCasing);
}

std::optional<LocalizedString> LocalizationManagerExtensions::Localize(engine::Ref<engine::TextLabel> label,
                                                                       LocalizableString& localizableString) {
    // This changes the caller's own request, not a copy, so the label stays its target after the
    // call returns.
    localizableString.SetLocalizationTarget(std::move(label));
    return localizableString.Localize();
}

}  // namespace DoredUvuraz::LocalizationSystem::Core
