/*
 * Splits label text into lines and puts a single line into drawing order. The two public functions
 * are separate steps: WrapText works on UTF-8 bytes in the text's own order and relies on the
 * caller's measure function, and VisualLine then takes one line at a time. Wrapping has to come
 * first, since reordering a whole paragraph would put its later words on the wrong line. Only
 * VisualLine converts to code points, through fribidi.
 */
#include "app/window/TextShaping.h"

#include <fribidi.h>

#include <algorithm>

namespace app::window {
namespace {

std::u32string Decode(std::string_view text) {
    if (text.empty()) return {};
    // A code point takes at least one byte in UTF-8, so the byte count is enough room.
    std::vector<FriBidiChar> chars(text.size() + 1);
    FriBidiStrIndex n = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, text.data(),
                                                   static_cast<FriBidiStrIndex>(text.size()), chars.data());
    return std::u32string(chars.begin(), chars.begin() + std::max<FriBidiStrIndex>(n, 0));
}

std::string Encode(const std::u32string& chars) {
    if (chars.empty()) return {};
    std::vector<FriBidiChar> in(chars.begin(), chars.end());
    // Four bytes is the longest UTF-8 form of a code point; the extra one is for the terminator,
    // and the resize below cuts the rest.
    std::string out(chars.size() * 4 + 1, '\0');
    FriBidiStrIndex n = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, in.data(),
                                                   static_cast<FriBidiStrIndex>(in.size()), out.data());
    out.resize(static_cast<std::size_t>(std::max<FriBidiStrIndex>(n, 0)));
    return out;
}

bool IsMark(char32_t c) { return fribidi_get_bidi_type(c) == FRIBIDI_TYPE_NSM; }

bool HasRightToLeft(const std::u32string& chars) {
    return std::any_of(chars.begin(), chars.end(), [](char32_t c) {
        FriBidiCharType t = fribidi_get_bidi_type(c);
        return t == FRIBIDI_TYPE_RTL || t == FRIBIDI_TYPE_AL;
    });
}

// The start of each code point of `word` after the first.
std::vector<std::size_t> CodePointStarts(std::string_view word) {
    std::vector<std::size_t> starts;
    // Continuation bytes look like 10xxxxxx and are skipped: the four bytes of "aéb" give the
    // starts 1 and 3, so a cut cannot split the é.
    for (std::size_t i = 1; i < word.size(); ++i)
        if ((static_cast<unsigned char>(word[i]) & 0xC0) != 0x80) starts.push_back(i);
    return starts;
}

// Greedy filling: a word joins the line while the result still fits. With a width of 5 and one
// unit per character, "ab cd efghijk" becomes "ab cd", "efghi" and "jk". Two spaces in a row yield
// an empty word, which keeps the extra space within a line.
void WrapParagraph(std::string_view paragraph, float maxWidth, const MeasureText& measure,
                   std::vector<std::string>& out) {
    std::string line;
    std::size_t start = 0;
    auto flush = [&] {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out.push_back(std::move(line));
        line.clear();
    };
    // With <= an empty paragraph still gets one pass; the loop ends when start lies one past the
    // size.
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos) end = paragraph.size();
        std::string word(paragraph.substr(start, end - start));
        std::string candidate = line.empty() ? word : line + " " + word;
        if (line.empty() || measure(candidate) <= maxWidth) {
            line = std::move(candidate);
        } else {
            flush();
            line = word;
        }
        // A word wider than the whole line is broken between characters.
        while (measure(line) > maxWidth && line.size() > 1) {
            std::size_t cut = 0;
            for (std::size_t at : CodePointStarts(line)) {
                if (measure(line.substr(0, at)) > maxWidth) break;
                cut = at;
            }
            // Not even the first character fits. It is taken anyway so that the loop advances, and
            // a line of a single character is left as it is.
            if (cut == 0) {
                auto starts = CodePointStarts(line);
                if (starts.empty()) break;
                cut = starts.front();
            }
            std::string rest = line.substr(cut);
            line.resize(cut);
            flush();
            // The remainder stays the current line, so the next word can still join it.
            line = std::move(rest);
        }
        start = end + 1;
    }
    flush();
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, float maxWidth, bool wrap, const MeasureText& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Here <= makes a final new line count: "a\n" gives "a" and an empty line, and empty text
    // gives one empty line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view paragraph = text.substr(start, end - start);
        if (wrap && maxWidth > 0) {
            WrapParagraph(paragraph, maxWidth, measure, lines);
        } else {
            std::string line(paragraph);
            while (!line.empty() && line.back() == ' ') line.pop_back();
            lines.push_back(std::move(line));
        }
        start = end + 1;
    }
    return lines;
}

std::string VisualLine(std::string_view line, bool rightToLeft) {
    std::u32string chars = Decode(line);
    if (rightToLeft) {
        // Reverse letter by letter, each with the marks that follow it.
        std::u32string out;
        out.reserve(chars.size());
        std::size_t end = chars.size();
        while (end > 0) {
            // Steps back over marks to their letter, then copies the group in its own order:
            // letter A, mark, letter B comes out as B, A, mark.
            std::size_t begin = end - 1;
            while (begin > 0 && IsMark(chars[begin])) --begin;
            out.append(chars, begin, end - begin);
            end = begin;
        }
        return Encode(out);
    }
    if (!HasRightToLeft(chars)) return std::string(line);
    std::vector<FriBidiChar> logical(chars.begin(), chars.end());
    std::vector<FriBidiChar> visual(logical.size() + 1);
    // No direction is imposed: fribidi takes it from the line's first strongly directed character.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (!fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction, visual.data(),
                         nullptr, nullptr, nullptr))
        return std::string(line);
    return Encode(std::u32string(visual.begin(), visual.begin() + static_cast<std::ptrdiff_t>(logical.size())));
}

}  // namespace app::window
