#pragma once
// Local calendar dates and times of the wall clock, in the process's time zone (TZ), with
// daylight-saving rules: adding days moves the calendar date and keeps the wall time, so
// 18:55 stays 18:55 across a change.
#include <string>

#include "platform/WallClock.h"

struct LocalDateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;  // 0 Sunday ... 6 Saturday

    bool operator==(const LocalDateTime&) const = default;
};

namespace LocalTime {

constexpr int THURSDAY = 4;
constexpr int SATURDAY = 6;

LocalDateTime Now();
LocalDateTime ToLocal(platform::WallClock::TimePoint instant);
// The instant of a local date and time (for a time that a change skips or repeats, the C
// library's choice).
platform::WallClock::TimePoint ToInstant(const LocalDateTime& local);
// The same date at 00:00.
LocalDateTime StartOfDay(const LocalDateTime& local);
// The calendar date `days` later, the time of day unchanged; the weekday follows.
LocalDateTime AddDays(const LocalDateTime& local, int days);
LocalDateTime AtTime(const LocalDateTime& date, int hour, int minute);
// "2024-03-30T18:55:00".
std::string Format(const LocalDateTime& local);

}  // namespace LocalTime
