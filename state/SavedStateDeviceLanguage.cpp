/*
 * Maps the process locale to the engine's language enumeration. Current picks the first locale
 * variable that has a value and passes it to FromLocaleName, which cuts the name down to its
 * lower-case language code and looks that up in a fixed table. Chinese is decided before the
 * table, because its script depends on the rest of the name.
 */
#include "state/SavedStateDeviceLanguage.h"

#include <cstdlib>
#include <string>

namespace {

using Language = SavedStateDeviceLanguage::CustomSystemLanguage;

struct Code {
    std::string_view code;
    Language language;
};

// Codes must be lower case, as the lookup compares them with lowered text. Several codes may share
// a language: "iw" and "he" are both Hebrew, and "nb", "nn" and "no" are all Norwegian.
constexpr Code CODES[] = {
    {"af", Language::Afrikaans},  {"ar", Language::Arabic},        {"eu", Language::Basque},
    {"be", Language::Belarusian}, {"bg", Language::Bulgarian},     {"ca", Language::Catalan},
    {"cs", Language::Czech},      {"da", Language::Danish},        {"nl", Language::Dutch},
    {"en", Language::English},    {"et", Language::Estonian},      {"fo", Language::Faroese},
    {"fi", Language::Finnish},    {"fr", Language::French},        {"de", Language::German},
    {"el", Language::Greek},      {"he", Language::Hebrew},        {"iw", Language::Hebrew},
    {"hu", Language::Hungarian},  {"is", Language::Icelandic},     {"id", Language::Indonesian},
    {"in", Language::Indonesian}, {"it", Language::Italian},       {"ja", Language::Japanese},
    {"ko", Language::Korean},     {"lv", Language::Latvian},       {"lt", Language::Lithuanian},
    {"nb", Language::Norwegian},  {"nn", Language::Norwegian},     {"no", Language::Norwegian},
    {"pl", Language::Polish},     {"pt", Language::Portuguese},    {"ro", Language::Romanian},
    {"ru", Language::Russian},    {"sh", Language::SerboCroatian}, {"sr", Language::SerboCroatian},
    {"hr", Language::SerboCroatian}, {"bs", Language::SerboCroatian},
    {"sk", Language::Slovak},     {"sl", Language::Slovenian},     {"es", Language::Spanish},
    {"sv", Language::Swedish},    {"th", Language::Thai},          {"tr", Language::Turkish},
    {"uk", Language::Ukrainian},  {"vi", Language::Vietnamese},
};

// Changes ASCII letters only, so the result does not depend on the C locale as std::tower would.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

SavedStateDeviceLanguage::CustomSystemLanguage SavedStateDeviceLanguage::Current() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset. The first one with a value decides, even if its
        // language turns out to be Unknown.
        if (const char* value = std::getenv(name); value && *value) return FromLocaleName(value);
    }
    return Language::English;  // no locale set: the C locale
}

SavedStateDeviceLanguage::CustomSystemLanguage SavedStateDeviceLanguage::FromLocaleName(
    std::string_view locale) {
    // Cuts off the encoding and modifier: "tr_TR.UTF-8" becomes "tr_tr". With neither present,
    // find_first_of gives npos and the whole name is kept.
    const std::string name = Lower(locale.substr(0, locale.find_first_of(".@")));
    // Comes after the cut, so "C.UTF-8" is recognised too.
    if (name == "c" || name == "posix") return Language::English;
    const std::string language = name.substr(0, name.find_first_of("_-"));
    if (language == "zh") {
        // What follows the language code, such as "_tw" for "zh_TW". A Hant script or the regions
        // TW, HK and MO select Traditional; a bare "zh" or "zh_CN" falls to Simplified.
        const std::string rest = name.substr(language.size());
        const bool traditional = rest.find("hant") != std::string::npos ||
                                 rest.find("tw") != std::string::npos ||
                                 rest.find("hk") != std::string::npos ||
                                 rest.find("mo") != std::string::npos;
        return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
    }
    for (const Code& code : CODES) {
        if (code.code == language) return code.language;
    }
    return Language::Unknown;
}
