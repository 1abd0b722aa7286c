/*
 * Turns UTF-8 text into shaped, visually ordered UTF-8 with FriBidi, one line at a time. Fix
 * decodes the whole text to code points, cuts it at newlines and passes each line to FixLine,
 * which swaps tags for placeholders, reorders, and puts the tags back. Results are appended to the
 * caller's output, which is not cleared first.
 */
#include "localization/RightToLeftFixer.h"

#include <fribidi.h>

#include <vector>

namespace DoredUvuraz::LocalizationSystem::Core {
namespace {

constexpr FriBidiChar TAG_PLACEHOLDER = 0xFFFC;  // an object replacement: a neutral character

// UTF-8 never holds more code points than bytes, so one element per byte is enough room; the
// vector is then cut to the count FriBidi returns.
std::vector<FriBidiChar> Decode(std::string_view text) {
    std::vector<FriBidiChar> out(text.size() + 1);
    FriBidiStrIndex n = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, text.data(),
                                                   static_cast<FriBidiStrIndex>(text.size()), out.data());
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// A code point takes at most four bytes in UTF-8; the extra byte is for the terminating zero
// FriBidi writes, which the returned length leaves out.
void AppendUtf8(std::string& out, const FriBidiChar* chars, std::size_t count) {
    if (count == 0) return;
    std::vector<char> buffer(count * 4 + 1);
    FriBidiStrIndex n = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, chars,
                                                   static_cast<FriBidiStrIndex>(count), buffer.data());
    out.append(buffer.data(), static_cast<std::size_t>(n));
}

// One line: tags out, bidi reordering and shaping, tags back at their placeholders.
void FixLine(const std::vector<FriBidiChar>& line, std::string& output, bool farsi, bool fixTags,
             bool preserveNumbers) {
    std::vector<FriBidiChar> logical;
    std::vector<std::vector<FriBidiChar>> tags;          // in logical order
    std::vector<int> tagOfPosition;                      // logical index -> tag number or -1
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (fixTags && line[i] == '<') {
            // The search also stops at another '<', so in "a < b <i>" the first '<' stays ordinary
            // text and only "<i>" becomes a tag.
            std::size_t end = i + 1;
            while (end < line.size() && line[end] != '>' && line[end] != '<') ++end;
            if (end < line.size() && line[end] == '>') {
                tags.emplace_back(line.begin() + static_cast<std::ptrdiff_t>(i),
                                  line.begin() + static_cast<std::ptrdiff_t>(end + 1));
                tagOfPosition.push_back(static_cast<int>(tags.size() - 1));
                // One neutral character stands for the whole tag, so the letters in it neither
                // affect the direction of the text nor get reordered. "<b>X" gives two logical
                // positions, with tag numbers 0 and -1.
                logical.push_back(TAG_PLACEHOLDER);
                i = end;
                continue;
            }
        }
        FriBidiChar c = line[i];
        // '7' becomes 0x0667, or 0x06F7 for farsi. Tags taken out above never get here, so the
        // digits in "<size=20>" stay Latin.
        if (!preserveNumbers && c >= '0' && c <= '9') c = (farsi ? 0x06F0 : 0x0660) + (c - '0');
        tagOfPosition.push_back(-1);
        logical.push_back(c);
    }
    if (logical.empty()) return;
    const auto len = static_cast<FriBidiStrIndex>(logical.size());
    std::vector<FriBidiChar> visual(logical.size());
    std::vector<FriBidiStrIndex> visualToLogical(logical.size());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (!fribidi_log2vis(logical.data(), len, &direction, visual.data(), nullptr,
                         visualToLogical.data(), nullptr)) {
        // The untouched input line is written, not `logical`, which holds placeholders where the
        // tags were.
        AppendUtf8(output, line.data(), line.size());  // unshaped rather than lost
        return;
    }
    std::vector<FriBidiChar> result;
    result.reserve(line.size());
    for (std::size_t v = 0; v < visual.size(); ++v) {
        // The map leads from each visual position back to its logical one, which tells a tag's
        // placeholder from a 0xFFFC that was in the text itself: the latter has tag number -1 and
        // is copied as it is.
        const auto l = static_cast<std::size_t>(visualToLogical[v]);
        const int tag = l < tagOfPosition.size() ? tagOfPosition[l] : -1;
        if (tag >= 0) {
            auto& t = tags[static_cast<std::size_t>(tag)];
            result.insert(result.end(), t.rbegin(), t.rend());  // back to front, see the header
        } else if (visual[v] != 0xFEFF) {  // the filler a ligature leaves behind
            result.push_back(visual[v]);
        }
    }
    AppendUtf8(output, result.data(), result.size());
}

}  // namespace

void RightToLeftFixer::Fix(std::string_view text, std::string& output, bool farsi, bool fixTags,
                           bool preserveNumbers) {
    const std::vector<FriBidiChar> chars = Decode(text);
    std::vector<FriBidiChar> line;
    // Runs one step past the end so that the last line is flushed without a newline after it:
    // "a\nb" gives two FixLine calls and one '\n'.
    for (std::size_t i = 0; i <= chars.size(); ++i) {
        if (i == chars.size() || chars[i] == '\n') {
            FixLine(line, output, farsi, fixTags, preserveNumbers);
            if (i < chars.size()) output.push_back('\n');
            line.clear();
        } else {
            line.push_back(chars[i]);
        }
    }
}

}  // namespace DoredUvuraz::LocalizationSystem::Core
