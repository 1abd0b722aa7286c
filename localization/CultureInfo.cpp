/*
 * Casing, number formatting and number parsing for one culture, done by ICU through two locales
 * that the constructor builds from the culture's code. Text comes in and goes out as UTF-8 and is
 * UTF-16 in between. Get keeps one object per code for the life of the process. The current
 * culture is only a name held by engine::Culture, so CurrentCulture looks the object up through
 * Get on each call.
 */
#include "localization/CultureInfo.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <map>
#include <mutex>

#include "engine/Culture.h"

namespace DoredUvuraz::LocalizationSystem::Core {
namespace {

// Culture codes as ICU locale ids. The two neutral Chinese names map to their scripts.
std::string ToIcuId(const std::string& name) {
    // The id stays empty for the invariant culture; the constructor tests for that to pick its
    // locales.
    if (name.empty()) return {};
    if (name == "zh-CHS") return "zh_Hans_CN";
    if (name == "zh-CHT") return "zh_Hant_TW";
    std::string id = name;
    for (char& c : id)
        if (c == '-') c = '_';
    return id;
}

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

struct CultureInfo::Icu {
    icu::Locale casing;   // root for the invariant culture
    icu::Locale numbers;  // with Latin digits
};

CultureInfo::CultureInfo(std::string name) : _name(std::move(name)), _icuId(ToIcuId(_name)) {
    _icu = std::make_unique<Icu>();
    _icu->casing = _icuId.empty() ? icu::Locale::getRoot() : icu::Locale(_icuId.c_str());
    // The keyword forces Latin digits whatever the locale's own default is: "ar-EG" becomes
    // "ar_EG@numbers=latn", and the invariant culture "en_US_POSIX@numbers=latn".
    _icu->numbers = icu::Locale(((_icuId.empty() ? std::string("en_US_POSIX") : _icuId) + "@numbers=latn").c_str());
}

// Defined here because unique_ptr needs the complete Icu type to delete it, and the header only
// declares it.
CultureInfo::~CultureInfo() = default;

std::string CultureInfo::ToUpper(std::string_view text) const {
    icu::UnicodeString s = FromUtf8(text);
    // The length may change: "ß" becomes "SS".
    s.toUpper(_icu->casing);
    return ToUtf8(s);
}

std::string CultureInfo::ToLower(std::string_view text) const {
    icu::UnicodeString s = FromUtf8(text);
    s.toLower(_icu->casing);
    return ToUtf8(s);
}

std::string CultureInfo::FormatNumber(std::int64_t value) const {
    UErrorCode status = U_ZERO_ERROR;
    auto formatted = icu::number::NumberFormatter::withLocale(_icu->numbers)
                         .grouping(UNUM_GROUPING_OFF)
                         .formatInt(value, status);
    if (U_FAILURE(status)) return std::to_string(value);
    return ToUtf8(formatted.toString(status));
}

std::string CultureInfo::FormatNumber(double value) const {
    UErrorCode status = U_ZERO_ERROR;
    // Without unlimited precision ICU rounds to six fraction digits, and 0.1234567 would lose its
    // last one.
    auto formatted = icu::number::NumberFormatter::withLocale(_icu->numbers)
                         .grouping(UNUM_GROUPING_OFF)
                         .precision(icu::number::Precision::unlimited())
                         .formatDouble(value, status);
    if (U_FAILURE(status)) return std::to_string(value);
    return ToUtf8(formatted.toString(status));
}

std::optional<double> CultureInfo::ParseNumber(std::string_view text) const {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(_icu->numbers, status));
    if (U_FAILURE(status) || !format) return std::nullopt;
    // With grouping off, "1,234" is not read as 1234 in an English culture.
    format->setGroupingUsed(false);
    format->setLenient(false);
    icu::UnicodeString s = FromUtf8(text);
    icu::Formattable result;
    icu::ParsePosition position(0);
    format->parse(s, result, position);
    // ICU accepts a number at the start of longer text, so the end position must equal the length:
    // "12a" stops at 2 of 3 and gives none. Both counts are in UTF-16 units.
    if (position.getErrorIndex() >= 0 || position.getIndex() != s.length() || s.isEmpty())
        return std::nullopt;
    status = U_ZERO_ERROR;
    double value = result.getDouble(status);
    if (U_FAILURE(status)) return std::nullopt;
    return value;
}

std::shared_ptr<const CultureInfo> CultureInfo::Get(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const CultureInfo>> cache;
    // Held during construction too, so threads asking for the same new code get one object.
    std::lock_guard lock(mutex);
    // A new code first gets a null entry; if the constructor throws, the entry stays null and the
    // next call tries again.
    auto& entry = cache[name];
    if (!entry) entry = std::make_shared<const CultureInfo>(name);
    return entry;
}

std::shared_ptr<const CultureInfo> CultureInfo::CurrentCulture() { return Get(engine::Culture::CurrentName()); }

void CultureInfo::SetCurrentCulture(const CultureInfo& culture) { engine::Culture::SetCurrentName(culture.Name()); }

}  // namespace DoredUvuraz::LocalizationSystem::Core
