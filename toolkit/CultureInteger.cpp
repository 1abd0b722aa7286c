/*
 * Reads and writes int values with the signs of the current culture. Parsing trims white space,
 * takes at most one sign from the front and then adds up plain digits under a range check. The
 * signs come from ICU on the first use of a culture and are kept in a cache shared by later calls;
 * formatting goes to the culture object instead.
 */
#include "toolkit/CultureInteger.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <limits>
#include <map>
#include <mutex>

#include "engine/Culture.h"
#include "localization/CultureInfo.h"

namespace {

using DoredUvuraz::LocalizationSystem::Core::CultureInfo;

struct Signs {
    std::string plus = "+";
    std::string minus = "-";
    bool hyphenToo = false;  // the minus sign is another dash, and '-' counts as one as well
};

std::string Utf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

Signs ReadSigns(const std::string& cultureName) {
    Signs signs;
    std::string id = CultureInfo::Get(cultureName)->IcuLocaleId();
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(icu::Locale(((id.empty() ? std::string("en_US_POSIX") : id) + "@numbers=latn").c_str()),
                                      status);
    // On an ICU failure the plain '+' and '-' stand.
    if (U_FAILURE(status)) return signs;
    std::string plus = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kPlusSignSymbol));
    std::string minus = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
    if (!plus.empty()) signs.plus = plus;
    if (!minus.empty()) signs.minus = minus;
    icu::UnicodeString m = symbols.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol);
    if (m.length() == 1) {
        char16_t c = m.charAt(0);
        signs.hyphenToo = c == 0x2012 || c == 0x207B || c == 0x208B || c == 0x2212 || c == 0x2796 || c == 0xFE63 ||
                          c == 0xFF0D;
    }
    return signs;
}

const Signs& CurrentSigns() {
    static std::mutex mutex;
    static std::map<std::string, Signs> cache;
    std::lock_guard lock(mutex);
    const std::string& name = engine::Culture::CurrentName();
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, ReadSigns(name)).first;
    // The reference stays valid after the lock is released: map entries don't move when others are
    // added, and none is erased or changed here.
    return it->second;
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    // An empty prefix would match any text, so it is refused; as a minus sign it would turn plain
    // numbers negative.
    if (prefix.empty() || text.substr(0, prefix.size()) != prefix) return false;
    text.remove_prefix(prefix.size());
    return true;
}

}  // namespace

std::optional<int> CultureInteger::Parse(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    const Signs& signs = CurrentSigns();
    bool negative = false;
    if (TakePrefix(text, signs.minus) || (signs.hyphenToo && TakePrefix(text, "-"))) negative = true;
    else TakePrefix(text, signs.plus);
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    // The negative side reaches one further: 2147483648 is allowed after a minus sign, 2147483647
    // without. The minimum is widened before it is negated because its positive counterpart
    // doesn't fit an int.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<int>::min())
                                        : std::numeric_limits<int>::max();
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked after each digit, so `value` can't overflow 64 bits however long the text is.
        if (value > limit) return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}

std::string CultureInteger::Format(int value) {
    return CultureInfo::Get(engine::Culture::CurrentName())->FormatNumber(static_cast<std::int64_t>(value));
}
