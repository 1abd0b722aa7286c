#pragma once
// The store's date and timer rules on the wall clock: the VIP offer's day text, the weekly
// gift's due test, the limited offers' remaining time and the countdown text.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/WallClock.h"

class StoreTime {
public:
    using TimePoint = platform::WallClock::TimePoint;
    using Duration = std::chrono::system_clock::duration;

    static constexpr const char* VIP_OFFER_DAY_SENTINEL = "2010##02##10";
    static constexpr std::chrono::hours OFFER_LENGTH{24};
    static constexpr std::chrono::hours WEEKLY_GIFT_INTERVAL{24 * 7};

    // The local date of `value` as "yyyy##MM##dd". Written with Gregorian years and Latin
    // digits whatever the culture, so that it reads back under every language.
    static std::string FormatVipOfferDay(TimePoint value);
    // Local midnight of a "yyyy##MM##dd" text (a real calendar date); none when it does not read.
    static std::optional<TimePoint> ParseVipOfferDay(std::string_view text);

    // Time left of an offer started at `start`, never below zero nor above the offer's length
    // (a start in the future, after the clock was set back, leaves the whole length).
    static Duration OfferRemaining(TimePoint start, TimePoint now);
    // An offer runs while less than its length has passed since its start.
    static bool IsOfferRunning(TimePoint start, TimePoint now);

    // "hh:mm:ss" of whole hours, minutes and seconds; negative spans show 00:00:00.
    static std::string FormatCountdown(Duration value);

    // The stamp an offer closed by the player keeps: so far back that the offer is over.
    static TimePoint OfferClosedStamp() { return TimePoint{}; }
};
