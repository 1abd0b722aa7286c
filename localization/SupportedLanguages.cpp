/*
 * Answers questions about languages from two constant tables: one row per translated language, and
 * a list of member names that also covers languages without a slot. Each lookup is a linear scan
 * over one table. Nothing is changed at run time, so the functions need no locking or set-up.
 */
#include "localization/SupportedLanguages.h"

#include <array>
#include <utility>

namespace DoredUvuraz::LocalizationSystem::Core {
namespace {

using L = CustomSystemLanguage;

// A row's position is its slot index, so moving a row gives its language another slot. The phrase
// and font-map names differ for Malay, Czech, Chinese and Korean and can't be derived from each
// other. Too many rows fail to compile, but a row too few would leave an empty entry at the end.
constexpr std::array<SupportedLanguage, SUPPORTED_LANGUAGE_COUNT> TABLE{{
    {L::English, "en-US", "_english_en_us", "_english_en_us", ""},
    {L::Turkish, "tr-TR", "_turkish_tr_tr", "_turkish_tr_tr", ""},
    {L::German, "de-DE", "_german_de_de", "_german_de_de", ""},
    {L::Spanish, "es-ES", "_spanish_es_es", "_spanish_es_es", ""},
    {L::Italian, "it-IT", "_italian_it_it", "_italian_it_it", ""},
    {L::Portuguese, "pt-PT", "_portuguese_pt_pt", "_portuguese_pt_pt", ""},
    {L::French, "fr-FR", "_french_fr_fr", "_french_fr_fr", ""},
    {L::Hungarian, "hu-HU", "_hungarian_hu_hu", "_hungarian_hu_hu", ""},
    {L::Polish, "pl-PL", "_polish_pl_pl", "_polish_pl_pl", ""},
    {L::Russian, "ru-RU", "_russian_ru_ru", "_russian_ru_ru", ""},
    {L::Malay, "ms-MY", "_malay_ms_my", "_malay_ms_ms", "malay_ms_ms"},
    {L::Czech, "cs-CZ", "_czech_cs_cz", "_czech_cs_cs", "czech_cs_cs"},
    {L::Thai, "th-TH", "_thai_th_th", "_thai_th_th", ""},
    {L::Chinese, "zh-CN", "_chinese_zh_cn", "_chinese_zh_zh", "chinese_zh_zh"},
    {L::ChineseSimplified, "zh-CHS", "_chinese_zh_chs", "_chinese_zh_chs", ""},
    {L::ChineseTraditional, "zh-CHT", "_chinese_zh_cht", "_chinese_zh_cht", ""},
    {L::Korean, "ko-KR", "_korean_ko_kr", "_korean_ko_ko", "korean_ko_ko"},
    {L::Japanese, "ja-JP", "_japanese_ja_jp", "_japanese_ja_jp", "japanese_jp_jp"},
    {L::Arabic, "ar-SA", "_arabic_ar_ar", "_arabic_ar_ar", ""},
    {L::Indonesian, "id-ID", "_indonesian_id_id", "_indonesian_id_id", ""},
    {L::Romanian, "ro-RO", "_romanian_ro_ro", "_romanian_ro_ro", ""},
    {L::Vietnamese, "vi-VN", "_vietnamese_vi_vn", "_vietnamese_vi_vn", ""},
}};

// Member names; "Hugarian" precedes "Hungarian" so that the name of 18 is the current one
// when looked up from the end.
constexpr std::pair<std::string_view, L> NAMES[] = {
    {"Afrikaans", L::Afrikaans}, {"Arabic", L::Arabic}, {"Basque", L::Basque},
    {"Belarusian", L::Belarusian}, {"Bulgarian", L::Bulgarian}, {"Catalan", L::Catalan},
    {"Chinese", L::Chinese}, {"Czech", L::Czech}, {"Danish", L::Danish}, {"Dutch", L::Dutch},
    {"English", L::English}, {"Estonian", L::Estonian}, {"Faroese", L::Faroese},
    {"Finnish", L::Finnish}, {"French", L::French}, {"German", L::German}, {"Greek", L::Greek},
    {"Hebrew", L::Hebrew}, {"Hugarian", L::Hugarian}, {"Icelandic", L::Icelandic},
    {"Indonesian", L::Indonesian}, {"Italian", L::Italian}, {"Japanese", L::Japanese},
    {"Korean", L::Korean}, {"Latvian", L::Latvian}, {"Lithuanian", L::Lithuanian},
    {"Norwegian", L::Norwegian}, {"Polish", L::Polish}, {"Portuguese", L::Portuguese},
    {"Romanian", L::Romanian}, {"Russian", L::Russian}, {"SerboCroatian", L::SerboCroatian},
    {"Slovak", L::Slovak}, {"Slovenian", L::Slovenian}, {"Spanish", L::Spanish},
    {"Swedish", L::Swedish}, {"Thai", L::Thai}, {"Turkish", L::Turkish},
    {"Ukrainian", L::Ukrainian}, {"Vietnamese", L::Vietnamese},
    {"ChineseSimplified", L::ChineseSimplified}, {"ChineseTraditional", L::ChineseTraditional},
    {"Unknown", L::Unknown}, {"Hungarian", L::Hungarian}, {"Malay", L::Malay},
};

}  // namespace

// The span points into the constant table, so it stays valid for the whole run and nothing is
// copied.
std::span<const SupportedLanguage, SUPPORTED_LANGUAGE_COUNT> SupportedLanguages() { return TABLE; }

std::optional<std::size_t> SlotIndexOf(CustomSystemLanguage language) {
    // The row number is the answer: English gives 0, Turkish 1 and Malay 10, while Greek, which
    // has no row, gives none.
    for (std::size_t i = 0; i < TABLE.size(); ++i)
        if (TABLE[i].language == language) return i;
    return std::nullopt;
}

std::string LanguageName(CustomSystemLanguage language) {
    // Scans backwards because two names share one value: "Hungarian" stands near the end of NAMES
    // and is met before "Hugarian". A new alias must therefore be placed before the name that
    // should be shown.
    for (auto it = std::rbegin(NAMES); it != std::rend(NAMES); ++it)
        if (it->second == language) return std::string(it->first);
    // Such a number does not convert back: LanguageFromName knows only the names in the list.
    return std::to_string(static_cast<int>(language));
}

// The match is exact and case-sensitive, so "Arabic" is found and "arabic" is not. The direction
// of the scan doesn't matter here, as no name occurs twice.
std::optional<CustomSystemLanguage> LanguageFromName(std::string_view name) {
    for (auto& [n, value] : NAMES)
        if (n == name) return value;
    return std::nullopt;
}

}  // namespace DoredUvuraz::LocalizationSystem::Core
