#pragma once
// Turning a label's text into the lines the window draws from left to right: line breaks and
// word wrapping in the text's own order, then each line in visual order. A label marked right
// to left already holds its text shaped and ready to be laid out from the right (the
// localization library prepares it so), so its lines are drawn reversed, combining marks kept
// after their letters. Other text that holds right-to-left letters is reordered and shaped
// with fribidi.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace app::window {

// Width in pixels of a piece of text as the font draws it.
using MeasureText = std::function<float(const std::string&)>;

// The lines of `text` in its own order: split at new lines and, when `wrap`, broken between
// words so that each fits `maxWidth` (a word longer than the width gets a line of its own,
// broken between characters). Trailing spaces are dropped.
std::vector<std::string> WrapText(std::string_view text, float maxWidth, bool wrap, const MeasureText& measure);

// One line in the order the characters appear from left to right.
std::string VisualLine(std::string_view line, bool rightToLeft);

}  // namespace app::window
