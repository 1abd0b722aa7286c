#pragma once
// Strict, culture-free number parsing: the whole text must be the number (a leading '+' is
// allowed), as content files and scripts write numbers.
#include <charconv>
#include <string_view>

namespace engine {

template <class T>
bool ParseNumber(std::string_view s, T& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    if (*b == '+') ++b;
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e;
}

}  // namespace engine
