/*
 * Converts between instants and calendar fields through the C library, and does date arithmetic on
 * the fields alone. Callers shift the date first and call ToInstant last, so the time-zone offset
 * is the one that applies on the resulting date.
 */
#include "services/notifications/LocalTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace LocalTime {

using namespace std::chrono;

LocalDateTime Now() { return ToLocal(platform::WallClock::Now()); }

LocalDateTime ToLocal(platform::WallClock::TimePoint instant) {
    const std::time_t t = system_clock::to_time_t(instant);
    std::tm tm{};
    localtime_r(&t, &tm);
    // The C structure counts years from 1900 and months from 0, so March 2024 arrives as 124 and
    // 2.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

platform::WallClock::TimePoint ToInstant(const LocalDateTime& local) {
    // The weekday is not copied, since mktime ignores it on input.
    std::tm tm{};
    tm.tm_year = local.year - 1900;
    tm.tm_mon = local.month - 1;
    tm.tm_mday = local.day;
    tm.tm_hour = local.hour;
    tm.tm_min = local.minute;
    tm.tm_sec = local.second;
    tm.tm_isdst = -1;  // whichever applies on that date
    return system_clock::from_time_t(mktime(&tm));
}

LocalDateTime StartOfDay(const LocalDateTime& local) { return AtTime(local, 0, 0); }

LocalDateTime AddDays(const LocalDateTime& local, int days) {
    // Used as a plain day count without a time zone, so month ends and leap days come out right:
    // 2024-02-28 plus 2 gives 2024-03-01.
    const sys_days date = sys_days(year{local.year} / month{static_cast<unsigned>(local.month)} /
                                   day{static_cast<unsigned>(local.day)}) +
                          std::chrono::days{days};
    const year_month_day ymd{date};
    LocalDateTime out = local;
    out.year = static_cast<int>(ymd.year());
    out.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    out.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    // Same numbering as tm_wday, 0 for Sunday, so weekdays from here and from ToLocal compare
    // equal.
    out.weekday = static_cast<int>(weekday{date}.c_encoding());
    return out;
}

LocalDateTime AtTime(const LocalDateTime& date, int hour, int minute) {
    LocalDateTime out = date;
    out.hour = hour;
    out.minute = minute;
    // Seconds are cleared as well, so none of the source time is left over.
    out.second = 0;
    return out;
}

std::string Format(const LocalDateTime& local) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", local.year, local.month, local.day, local.hour,
                  local.minute, local.second);
    return text;
}

}  // namespace LocalTime
