// The window's text lines: wrapping in the text's own order, then visual order per line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window/TextShaping.h"

namespace {

using app::window::VisualLine;
using app::window::WrapText;
using Lines = std::vector<std::string>;

// Ten pixels a byte: easy widths to reason about.
float TenPerByte(const std::string& s) { return static_cast<float>(s.size()) * 10; }

TEST(WindowText, WrapsBetweenWordsAtNewLinesAndBreaksOverlongWords) {
    struct Case {
        const char* text;
        float width;
        bool wrap;
        Lines lines;
    } cases[] = {
        {"aa bb cc", 50, true, {"aa bb", "cc"}},
        {"aa bb cc", 1000, true, {"aa bb cc"}},
        {"aa bb cc", 50, false, {"aa bb cc"}},
        {"one\ntwo  ", 1000, true, {"one", "two"}},
        {"a\n\nb", 1000, true, {"a", "", "b"}},
        {"abcdefgh xy", 30, true, {"abc", "def", "gh", "xy"}},
        {"", 100, true, {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(WrapText(c.text, c.width, c.wrap, TenPerByte), c.lines) << c.text;
}

TEST(WindowText, OverlongWordBreaksOnlyBetweenCharacters) {
    // Two-byte letters never split in the middle.
    Lines lines = WrapText("\u00e9\u00e9\u00e9", 25, true, TenPerByte);
    EXPECT_EQ(lines, (Lines{"\u00e9", "\u00e9", "\u00e9"}));
}

TEST(WindowText, VisualOrderOfLines) {
    // Left-to-right text stays as it is.
    EXPECT_EQ(VisualLine("Hello 123", false), "Hello 123");
    // A right-to-left label holds shaped text to be laid out from the right: reversed, with the
    // mark (fatha) kept after its letter (beh).
    EXPECT_EQ(VisualLine("\u0628\u064e\u062a", true), "\u062a\u0628\u064e");
    EXPECT_EQ(VisualLine("abc", true), "cba");
    // Plain Arabic in reading order is put in visual order and joined: teh (final form) left of
    // beh (initial form).
    EXPECT_EQ(VisualLine("\u0628\u062a", false), "\ufe96\ufe91");
}

}  // namespace
