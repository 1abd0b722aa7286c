#pragma once
// Whole numbers typed on the number keyboard, read and written in the current culture
// (engine::Culture::CurrentName()): optional white space around the number (tab, line breaks,
// space), an optional leading sign as the culture writes it (a culture whose minus sign is a
// dash other than '-' takes '-' too), then one or more digits 0-9. Anything else, or a value
// outside the int range, does not parse.
#include <optional>
#include <string>
#include <string_view>

class CultureInteger {
public:
    static std::optional<int> Parse(std::string_view text);
    // The value's decimal text with the culture's minus sign.
    static std::string Format(int value);
};
