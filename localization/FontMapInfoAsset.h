#pragma once
// The fonts of a text label per language: one FontInfoAsset slot per supported language, named
// as the font-map slots (four rows keep older names: _malay_ms_ms, _czech_cs_cs,
// _chinese_zh_zh, _korean_ko_ko). Loaded by name from content/localization/fontmaps/NAME.yaml,
// one line per language that has a font:
//
//   _english_en_us: Latin          # a FontInfoAsset (content/localization/fonts/Latin.yaml)
//   _arabic_ar_ar: Arabic
#include <array>
#include <map>
#include <memory>
#include <string>

#include "localization/CustomSystemLanguage.h"
#include "localization/FontInfoAsset.h"
#include "localization/SupportedLanguages.h"

namespace DoredUvuraz::LocalizationSystem::Core {

class FontMapInfoAsset {
public:
    // The record of a language's slot when the language is supported, else the fallback's
    // slot; null when that slot is unset. Error log when neither language has a slot.
    std::shared_ptr<FontInfoAsset> GetFontInfoAsset(CustomSystemLanguage language,
                                                    CustomSystemLanguage fallbackLanguage) const;

    std::shared_ptr<FontInfoAsset>& Slot(std::size_t index) { return _slots.at(index); }
    void SetFontInfoAsset(CustomSystemLanguage language, std::shared_ptr<FontInfoAsset> font);

    // The cached asset of that name; throws engine::ContentError for a missing or bad file.
    static std::shared_ptr<FontMapInfoAsset> LoadAsset(const std::string& name);

private:
    std::array<std::shared_ptr<FontInfoAsset>, SUPPORTED_LANGUAGE_COUNT> _slots;
};

}  // namespace DoredUvuraz::LocalizationSystem::Core
