/*
 * Converts between moments and local calendar days with the platform's UTC offset, and works out
 * offer time as the plain difference of two moments. Formatting adds the offset and parsing
 * subtracts it, so a written day reads back as its local midnight. Unreadable text gives none,
 * while spans out of range are clamped.
 */
#include "store/StoreTime.h"

#include <cstdio>

#include "engine/NumberText.h"

namespace {
using namespace std::chrono;

minutes LocalOffset() { return minutes(platform::WallClock::LocalOffsetMinutes()); }

bool ReadDigits(std::string_view text, int& out) {
    if (text.empty()) return false;
    // Refuses signs and spaces before ParseNumber sees the text.
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return engine::ParseNumber(text, out);
}
}  // namespace

std::string StoreTime::FormatVipOfferDay(TimePoint value) {
    // With an offset of +180 minutes, 22:30 UTC on 5 March is 01:30 on 6 March, so the text ends
    // in "03##06".
    const year_month_day day{floor<days>(value + LocalOffset())};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d##%02u##%02u", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return buffer;
}

std::optional<StoreTime::TimePoint> StoreTime::ParseVipOfferDay(std::string_view text) {
    const std::size_t first = text.find("##");
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t second = text.find("##", first + 2);
    if (second == std::string_view::npos) return std::nullopt;
    int y = 0, m = 0, d = 0;
    // In "2010##02##10" the marks sit at 4 and 8, so the month is the 2 characters from 6.
    if (!ReadDigits(text.substr(0, first), y) || !ReadDigits(text.substr(first + 2, second - first - 2), m) ||
        !ReadDigits(text.substr(second + 2), d))
        return std::nullopt;
    if (y < 1 || y > 9999) return std::nullopt;
    const year_month_day day{year(y), month(static_cast<unsigned>(m)), std::chrono::day(static_cast<unsigned>(d))};
    // Refuses dates such as 30 February.
    if (!day.ok()) return std::nullopt;
    return TimePoint(duration_cast<TimePoint::duration>(sys_days(day).time_since_epoch() - LocalOffset()));
}

StoreTime::Duration StoreTime::OfferRemaining(TimePoint start, TimePoint now) {
    // A start 5 hours ago leaves 19 hours; one 2 hours ahead gives 26, cut to 24.
    const Duration left = Duration(OFFER_LENGTH) - (now - start);
    if (left < Duration::zero()) return Duration::zero();
    if (left > Duration(OFFER_LENGTH)) return Duration(OFFER_LENGTH);
    return left;
}

// False at exactly 24 hours, the moment OfferRemaining reaches zero.
bool StoreTime::IsOfferRunning(TimePoint start, TimePoint now) { return now - start < Duration(OFFER_LENGTH); }

std::string StoreTime::FormatCountdown(Duration value) {
    // Part seconds are dropped and hours do not wrap at 24: 90061 seconds give "25:01:01".
    long long total = duration_cast<seconds>(value).count();
    if (total < 0) total = 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", total / 3600, (total / 60) % 60, total % 60);
    return buffer;
}
