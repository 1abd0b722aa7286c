/*
 * Turns time points into text and back, in an ISO 8601 form and in a culture's own date pattern
 * built with ICU. Parse tries ParseIso first and hands whatever that refuses to ParseForCulture
 * with the current culture. The culture functions build a new formatter through GeneralFormat on
 * each call and keep it in GMT, so the wall clock's offset is added before formatting and
 * subtracted after parsing. Both parsers end in ToTimePoint, which refuses instants outside the
 * supported span.
 */
#include "state/SavedStateDateText.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <memory>

#include "engine/Culture.h"

namespace {

using namespace std::chrono;
using TimePoint = SavedStateDateText::TimePoint;

// Culture codes as the localization library names them, as ICU locale ids. Latin digits, as
// the stored texts use them.
std::string IcuLocaleId(const std::string& culture) {
    std::string id;
    // These two names carry a script where ICU expects a region, so swapping the hyphen is not
    // enough for them. Other codes only change separators: "tr-TR" becomes "tr_TR@numbers=latn".
    if (culture == "zh-CHS") {
        id = "zh_Hans_CN";
    } else if (culture == "zh-CHT") {
        id = "zh_Hant_TW";
    } else {
        id = culture;
        for (char& c : id)
            if (c == '-') c = '_';
    }
    return id + "@numbers=latn";
}

// ICU's factories return the base DateFormat, but only SimpleDateFormat exposes a pattern. Another
// kind of formatter gives an empty string.
std::string PatternOf(const icu::DateFormat* format) {
    icu::UnicodeString pattern;
    if (auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format)) {
        simple->toPattern(pattern);
    }
    std::string text;
    pattern.toUTF8String(text);
    return text;
}

// The general pattern: the short date with the full year, then the long time (with seconds).
std::unique_ptr<icu::SimpleDateFormat> GeneralFormat(const std::string& culture) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::SimpleDateFormat> format;
    if (culture.empty()) {
        format = std::make_unique<icu::SimpleDateFormat>(
            icu::UnicodeString("MM/dd/yyyy HH:mm:ss"), icu::Locale("en_US_POSIX"), status);
    } else {
        icu::Locale locale(IcuLocaleId(culture).c_str());
        std::unique_ptr<icu::DateFormat> date(
            icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
        std::unique_ptr<icu::DateFormat> time(
            icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale));
        if (!date || !time) return nullptr;
        std::string datePattern = PatternOf(date.get());
        // Drops one letter of a lone "yy", since ICU prints two digits for "yy" and the full year
        // for "y": "dd/MM/yy" becomes "dd/MM/y". A pattern with three or more in a row is left as
        // it is.
        if (auto at = datePattern.find("yy");
            at != std::string::npos && datePattern.find("yyy") == std::string::npos) {
            datePattern = datePattern.substr(0, at) + datePattern.substr(at + 1);
        }
        format = std::make_unique<icu::SimpleDateFormat>(
            icu::UnicodeString::fromUTF8(datePattern + " " + PatternOf(time.get())), locale,
            status);
    }
    if (U_FAILURE(status)) return nullptr;
    // The formatter takes ownership of the zone it adopts, so it gets a clone of ICU's shared GMT
    // object. GMT keeps ICU from applying a zone of its own on top of the offset the callers
    // apply.
    format->adoptTimeZone(icu::TimeZone::getGMT()->clone());
    return format;
}

// The span of instants the clock's time points hold (about 1748 to 2191), in seconds.
constexpr long long MAX_SECONDS_FROM_EPOCH = 7'000'000'000LL;

// The limit is tested in whole seconds before the cast to the clock's own resolution, which could
// overflow for a far instant.
std::optional<TimePoint> ToTimePoint(sys_time<nanoseconds> instant) {
    if (std::llabs(floor<seconds>(instant).time_since_epoch().count()) > MAX_SECONDS_FROM_EPOCH) {
        return std::nullopt;
    }
    return time_point_cast<TimePoint::duration>(instant);
}

// Positive east of UTC: local time is UTC plus this, and UTC is local time minus this.
milliseconds LocalOffset() { return minutes(platform::WallClock::LocalOffsetMinutes()); }

// Reads exactly `count` ASCII digits, with no sign or spaces. On failure `value` may be unset or
// hold a partial number, so callers use it only after true.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

std::string SavedStateDateText::Format(TimePoint value) {
    const int offsetMinutes = platform::WallClock::LocalOffsetMinutes();
    // floor, unlike a plain cast, rounds towards the past for times before 1970 too, so half a
    // second before the epoch is 23:59:59 of the previous day.
    const auto local = floor<seconds>(value) + minutes(offsetMinutes);
    const auto day = floor<days>(local);
    const year_month_day date(day);
    const hh_mm_ss<seconds> time(local - day);
    // The sign is printed apart from the magnitude, because -30 / 60 is 0 and would lose it. An
    // offset of -210 gives '-', 210 / 60 = 3 and 210 % 60 = 30, so "-03:30".
    const int offset = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d%c%02d:%02d",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), offsetMinutes < 0 ? '-' : '+',
                  offset / 60, offset % 60);
    return text;
}

std::optional<TimePoint> SavedStateDateText::ParseIso(std::string_view text) {
    int y, mo, d, h, mi, s;
    // The length test must stay ahead of the direct indexing: once 19 characters are known to
    // exist, text[4] to text[16] can be read.
    if (!Digits(text, 0, 4, y) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, mo) ||
        text[7] != '-' || !Digits(text, 8, 2, d) || text[10] != 'T' || !Digits(text, 11, 2, h) ||
        text[13] != ':' || !Digits(text, 14, 2, mi) || text[16] != ':' ||
        !Digits(text, 17, 2, s)) {
        return std::nullopt;
    }
    const year_month_day date{year(y), month(static_cast<unsigned>(mo)),
                              day(static_cast<unsigned>(d))};
    // ok() refuses days the month lacks, such as 2023-02-29. Hour 24 and second 60 are refused as
    // well.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;

    std::size_t at = 19;
    nanoseconds fraction{0};
    if (at < text.size() && text[at] == '.') {
        std::size_t digits = 0;
        // The first decimal is worth 100,000,000 ns and each next one a tenth of that: ".25" gives
        // 200,000,000 + 50,000,000. After nine digits the scale is 0, so further digits are
        // accepted but add nothing.
        long long scale = 100'000'000;
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
            fraction += nanoseconds((text[at] - '0') * scale);
            scale /= 10;
        }
        if (digits == 0) return std::nullopt;
    }
    // Text without a zone is taken as local time at the wall clock's present offset, not the one
    // in force on that date.
    milliseconds offset = LocalOffset();
    if (at < text.size() && text[at] == 'Z') {
        offset = milliseconds(0);
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        int oh, om;
        if (!Digits(text, at + 1, 2, oh) || at + 3 >= text.size() || text[at + 3] != ':' ||
            !Digits(text, at + 4, 2, om) || oh > 23 || om > 59) {
            return std::nullopt;
        }
        // The sign applies to hours and minutes together: "-03:30" is -(3 * 60 + 30) = -210
        // minutes.
        offset = minutes(oh * 60 + om) * (text[at] == '-' ? -1 : 1);
        at += 6;
    }
    if (at != text.size()) return std::nullopt;
    const auto local = sys_days(date) + hours(h) + minutes(mi) + seconds(s);
    // Tested while still in seconds, because a year such as 9999 would overflow the nanoseconds of
    // the next line. ToTimePoint tests again after the offset has moved the instant.
    if (std::llabs(local.time_since_epoch().count()) > MAX_SECONDS_FROM_EPOCH) return std::nullopt;
    return ToTimePoint(local - offset + fraction);
}

std::optional<TimePoint> SavedStateDateText::Parse(std::string_view text) {
    if (auto iso = ParseIso(text)) return iso;
    return ParseForCulture(text, engine::Culture::CurrentName());
}

std::string SavedStateDateText::FormatForCulture(TimePoint value, const std::string& culture) {
    auto format = GeneralFormat(culture);
    // With no usable ICU formatter the ISO text is written instead, which Parse can still read.
    if (!format) return Format(value);
    const auto local = floor<seconds>(value) + LocalOffset();
    icu::UnicodeString out;
    format->format(static_cast<UDate>(duration_cast<milliseconds>(local.time_since_epoch()).count()),
                   out);
    std::string text;
    out.toUTF8String(text);
    return text;
}

std::optional<TimePoint> SavedStateDateText::ParseForCulture(std::string_view text,
                                                             const std::string& culture) {
    auto format = GeneralFormat(culture);
    if (!format || text.empty()) return std::nullopt;
    // Lenient parsing carries out-of-range fields over instead of refusing them, so 31 April reads
    // as 1 May.
    format->setLenient(true);
    const icu::UnicodeString input = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::ParsePosition position(0);
    const UDate local = format->parse(input, position);
    // Failure shows in the position, not in the result: ICU returns 0 then, which is also the
    // valid date of the epoch.
    if (position.getErrorIndex() >= 0 || position.getIndex() == 0) return std::nullopt;
    // Only white space may follow the parsed part; other leftovers mean the text was not in this
    // pattern.
    for (int32_t i = position.getIndex(); i < input.length(); ++i) {
        if (!u_isUWhiteSpace(input.charAt(i))) return std::nullopt;
    }
    // UDate is a double in milliseconds, hence the factor 1000. The negated comparison also
    // refuses NaN, and the test must come before the cast to an integer and the widening to
    // nanoseconds.
    if (!(std::fabs(local) < 1000.0 * MAX_SECONDS_FROM_EPOCH)) return std::nullopt;
    return ToTimePoint(sys_time<nanoseconds>(milliseconds(static_cast<long long>(local))) -
                       LocalOffset());
}
