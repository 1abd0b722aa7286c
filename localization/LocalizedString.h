#pragma once
// The result of a text or object request: what was found and the language of the slot it came
// from.
#include <memory>
#include <string>

#include "localization/CustomSystemLanguage.h"
#include "localization/LocalizationInfoAsset.h"

namespace DoredUvuraz::LocalizationSystem::Core {

struct LocalizedString {
    std::string Translation;
    CustomSystemLanguage Language = CustomSystemLanguage::English;

    static LocalizedString From(const LocalizationInfoAsset::TranslationInfo& slot) {
        return {slot.ProcessedTranslation(), slot.Language()};
    }
};

template <class T>
struct LocalizedAsset {
    std::shared_ptr<T> Asset;  // null when the slot's object is missing or not a T
    CustomSystemLanguage Language = CustomSystemLanguage::English;

    static LocalizedAsset From(const LocalizationInfoAsset::TranslationInfo& slot) {
        return {slot.Asset().template As<T>(), slot.Language()};
    }
};

}  // namespace DoredUvuraz::LocalizationSystem::Core
