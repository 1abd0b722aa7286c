#pragma once
// The 22 languages the game is translated into, in slot order: the order of the phrase slots,
// the font-map slots and the culture table. Every other language is served by the fallback.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "localization/CustomSystemLanguage.h"

namespace DoredUvuraz::LocalizationSystem::Core {

struct SupportedLanguage {
    CustomSystemLanguage language;
    std::string_view cultureCode;
    std::string_view phraseSlot;       // field name of the phrase slot
    std::string_view fontMapSlot;      // field name of the font-map slot (older names in 4 rows)
    std::string_view olderPhraseSlot;  // older field name the phrase slot still loads from, or ""
};

inline constexpr std::size_t SUPPORTED_LANGUAGE_COUNT = 22;

// The table, in slot order.
std::span<const SupportedLanguage, SUPPORTED_LANGUAGE_COUNT> SupportedLanguages();
// The slot index of a supported language; none for every other value.
std::optional<std::size_t> SlotIndexOf(CustomSystemLanguage language);
// The member name of a language ("Greek"); 18 reads "Hungarian"; values outside the
// enumeration read as their number.
std::string LanguageName(CustomSystemLanguage language);
// The language of a member name ("Hugarian" and "Hungarian" both give 18).
std::optional<CustomSystemLanguage> LanguageFromName(std::string_view name);

}  // namespace DoredUvuraz::LocalizationSystem::Core
