#pragma once
// The text form of the saved state's date stamps. New stamps are written as ISO 8601 local
// date and time with the offset from UTC ("2024-03-05T14:07:09+03:00"), which reads back the
// same under every language and calendar. Stamps in the current culture's general pattern
// (short date and long time, as earlier saves wrote them) are still read.
#include <optional>
#include <string>
#include <string_view>

#include "platform/WallClock.h"

class SavedStateDateText {
public:
    using TimePoint = platform::WallClock::TimePoint;

    // Whole seconds of local time, with the wall clock's current offset.
    static std::string Format(TimePoint value);
    // The ISO form, else the general pattern of the current culture (engine::Culture).
    static std::optional<TimePoint> Parse(std::string_view text);

    // The general pattern of a culture ("tr-TR", "th-TH", ...; "" is the invariant culture),
    // in that culture's calendar.
    static std::string FormatForCulture(TimePoint value, const std::string& culture);
    static std::optional<TimePoint> ParseForCulture(std::string_view text,
                                                    const std::string& culture);

private:
    static std::optional<TimePoint> ParseIso(std::string_view text);
};
