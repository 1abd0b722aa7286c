/*
 * Turns a label's text into visible characters and links, and finds the link under a screen point.
 * Parse strips the tags and records each link as a range of character indices, BreakLines gives
 * each character a line and column, and LinkAt scales these into screen boxes. The indices tie the
 * steps together, so characters and positions must keep the same order. Nothing is cached: each
 * query parses the text again.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Registry.h"
#include "engine/render/Material.h"

namespace engine {

namespace {

// The visible characters of a text (UTF-8 sequences, one per character) and its links.
struct ParsedText {
    std::vector<std::string> characters;
    std::vector<TextLink> links;
};

// Reads the sequence length from the high bits of the first byte: 0xC3 >> 5 is 6, so two bytes;
// 0xE2 >> 4 is 0xE, so three.
std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray byte counts as one character
}

// The id of a link tag's body ("link=\"id\"", "link='id'" or "link=id"), or nothing.
bool LinkId(std::string_view tag, std::string& id) {
    constexpr std::string_view PREFIX = "link=";
    if (tag.substr(0, PREFIX.size()) != PREFIX) return false;
    std::string_view value = tag.substr(PREFIX.size());
    // The size check keeps a lone quote from matching itself as both the opening and the closing
    // one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    id = std::string(value);
    return true;
}

ParsedText Parse(const std::string& text, bool richText) {
    ParsedText out;
    // Index of the link now collecting characters, or -1 outside links. An index stays valid when
    // the vector grows, where a pointer might not.
    int openLink = -1;
    std::size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            std::size_t close = text.find('>', i + 1);
            // A '<' with no '>' after it falls through and is shown as an ordinary character. With
            // one, everything between is dropped, whether or not the tag is known.
            if (close != std::string::npos) {
                std::string_view tag(text.data() + i + 1, close - i - 1);
                std::string id;
                if (LinkId(tag, id)) {
                    // The count of characters so far is the index of the next one: in "Go
                    // <link=a>here</link>" the link starts at 3 and ends up with a count of 4.
                    out.links.push_back({id, "", static_cast<int>(out.characters.size()), 0});
                    openLink = static_cast<int>(out.links.size()) - 1;
                } else if (tag == "/link") {
                    openLink = -1;
                }
                i = close + 1;
                continue;
            }
        }
        // A sequence cut off by the end of the text is shortened to the bytes that remain.
        std::size_t n = std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
        out.characters.push_back(text.substr(i, n));
        if (openLink >= 0) {
            auto& link = out.links[static_cast<std::size_t>(openLink)];
            link.text += out.characters.back();
            link.characterCount++;
        }
        i += n;
    }
    return out;
}

struct Placed {
    int line = 0;
    int column = 0;
};

// Greedy line breaking: at new lines, and with wrapping at the last space before a character
// that would pass the width (or inside a word longer than a whole line).
std::vector<Placed> BreakLines(const std::vector<std::string>& chars, int maxColumns, bool wrap,
                               std::vector<int>& lineLengths) {
    std::vector<Placed> placed(chars.size());
    // These zeros only hold a place for each line; the real lengths are measured after the loop,
    // when no word can move any more.
    lineLengths.assign(1, 0);
    int line = 0;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == "\n") {
            placed[i] = {line, lineLengths[static_cast<std::size_t>(line)]};
            ++line;
            lineLengths.push_back(0);
            lineStart = i + 1;
            continue;
        }
        int column = static_cast<int>(i - lineStart);
        if (wrap && chars[i] != " " && column >= maxColumns && column > 0) {
            // Move the current word to a new line when a space precedes it on this line.
            std::size_t breakAt = i;
            for (std::size_t j = i; j > lineStart; --j)
                if (chars[j - 1] == " ") {
                    breakAt = j;
                    break;
                }
            if (breakAt == lineStart) breakAt = i;
            ++line;
            lineLengths.push_back(0);
            lineStart = breakAt;
            // The characters of the moved word were already placed on the old line, so they are
            // placed again here.
            for (std::size_t j = breakAt; j < i; ++j) placed[j] = {line, static_cast<int>(j - lineStart)};
            column = static_cast<int>(i - lineStart);
        }
        placed[i] = {line, column};
    }
    // Line lengths without trailing spaces and new lines.
    lineLengths.assign(static_cast<std::size_t>(line) + 1, 0);
    // The furthest visible character sets the length, so inner spaces count and trailing ones do
    // not shift centred or right-aligned lines.
    for (std::size_t i = 0; i < chars.size(); ++i)
        if (chars[i] != " " && chars[i] != "\n") {
            auto& len = lineLengths[static_cast<std::size_t>(placed[i].line)];
            len = std::max(len, placed[i].column + 1);
        }
    return placed;
}

}  // namespace

std::string TextLabel::VisibleText() const {
    std::string out;
    for (auto& c : Parse(_text, _richText).characters) out += c;
    return out;
}

std::vector<TextLink> TextLabel::Links() const { return Parse(_text, _richText).links; }

std::string TextLabel::LinkAt(Vector2 screenPoint) const {
    if (!HasObject()) return {};
    auto* rectTransform = GameObject().GetComponent<RectTransform>();
    if (!rectTransform) return {};
    ParsedText parsed = Parse(_text, _richText);
    if (parsed.links.empty()) return {};

    engine::Rect rect = rectTransform->ScreenRect();
    engine::Rect local = rectTransform->Rect();
    // Screen pixels per local unit: 400 pixels over a local width of 200 gives 2, so font size 36
    // advances 36 pixels per character.
    float unit = local.width != 0 ? rect.width / std::fabs(local.width) : 1;
    float charWidth = _fontSize * 0.5f * unit;
    float lineHeight = _fontSize * 1.2f * unit;
    if (charWidth <= 0 || lineHeight <= 0) return {};
    // The small addition keeps a width that is an exact multiple of the advance from losing a
    // column to float error. At least one column remains however narrow the rectangle is.
    int maxColumns = std::max(1, static_cast<int>(std::floor(rect.width / charWidth + 1e-4f)));
    std::vector<int> lineLengths;
    std::vector<Placed> placed = BreakLines(parsed.characters, maxColumns, _enableWordWrapping, lineLengths);

    // Relies on TextAlignment listing three columns per row from the top: Right is 5, giving
    // column 2 and row 1.
    int column = static_cast<int>(_alignment) % 3;  // 0 left, 1 centre, 2 right
    int row = static_cast<int>(_alignment) / 3;     // 0 top, 1 middle, 2 bottom
    float total = lineHeight * static_cast<float>(lineLengths.size());
    // Screen y grows upwards here, so this is the upper edge of the first line and later lines are
    // subtracted from it.
    float top = row == 0 ? rect.YMax() : row == 1 ? rect.Center().y + total / 2 : rect.y + total;

    for (const TextLink& link : parsed.links) {
        for (int k = link.firstCharacter; k < link.firstCharacter + link.characterCount; ++k) {
            const Placed& p = placed[static_cast<std::size_t>(k)];
            const std::string& ch = parsed.characters[static_cast<std::size_t>(k)];
            // A new line inside a link takes up an index but has no box to hit.
            if (ch == "\n") continue;
            float lineWidth = charWidth * static_cast<float>(lineLengths[static_cast<std::size_t>(p.line)]);
            float left = column == 0 ? rect.x : column == 1 ? rect.Center().x - lineWidth / 2 : rect.XMax() - lineWidth;
            // Right-to-left text is mirrored within its own line: on a line of length 5, column 0
            // lands in slot 4.
            int slot = _isRightToLeftText ? lineLengths[static_cast<std::size_t>(p.line)] - 1 - p.column : p.column;
            engine::Rect box(left + charWidth * static_cast<float>(slot),
                             top - lineHeight * static_cast<float>(p.line + 1), charWidth, lineHeight);
            if (box.Contains(screenPoint)) return link.id;
        }
    }
    return {};
}

void TextLabel::Fields(FieldVisitor& f) {
    f("text", _text);
    f("font", _font);
    f("fontSharedMaterial", _fontSharedMaterial);
    GraphicFields(f);
    f("isRightToLeftText", _isRightToLeftText);
    f("fontSize", _fontSize);
    f("alignment", _alignment);
    f("richText", _richText);
    f("enableWordWrapping", _enableWordWrapping);
}

ZERBIN_REGISTER_COMPONENT(TextLabel)

}  // namespace engine
