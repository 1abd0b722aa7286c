#pragma once
// A text label: a rich-text string drawn with a font asset, a colour, a size and an alignment,
// in a user-interface rectangle or in the world. It stands for what the game calls a "text
// label" on screens and in levels alike.
//
// Rich text: tags in angle brackets (<b>, <color=#fff>, <size=40>, ...) are markup, not shown;
// <link="id">...</link> marks a link whose id LinkAt reports for a point over its characters.
// Layout for hit tests is approximate: each character advances half the font size, lines are
// 1.2 font sizes apart, words wrap at the rectangle's width.
#include <memory>
#include <string>
#include <vector>

#include "engine/Fields.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class TextAlignment {
    TopLeft, Top, TopRight,
    Left, Center, Right,
    BottomLeft, Bottom, BottomRight,
};

// One link of a label's text: its id and the visible characters it covers [first, first+count).
struct TextLink {
    std::string id;
    std::string text;
    int firstCharacter = 0;
    int characterCount = 0;
};

class TextLabel : public Graphic {
    ZERBIN_COMPONENT(TextLabel)
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    const std::shared_ptr<FontAsset>& Font() const { return _font; }
    void SetFont(std::shared_ptr<FontAsset> font) { _font = std::move(font); }
    // The font's material (the label's own material stays as set through Graphic).
    const std::shared_ptr<engine::Material>& FontSharedMaterial() const { return _fontSharedMaterial; }
    void SetFontSharedMaterial(std::shared_ptr<engine::Material> m) { _fontSharedMaterial = std::move(m); }

    bool IsRightToLeftText() const { return _isRightToLeftText; }
    void SetIsRightToLeftText(bool value) { _isRightToLeftText = value; }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment a) { _alignment = a; }
    bool RichText() const { return _richText; }
    void SetRichText(bool value) { _richText = value; }
    bool EnableWordWrapping() const { return _enableWordWrapping; }
    void SetEnableWordWrapping(bool value) { _enableWordWrapping = value; }

    // The text without markup, as shown (markup kept as is when rich text is off).
    std::string VisibleText() const;
    // The links of the text, in order.
    std::vector<TextLink> Links() const;
    // The id of the link under `screenPoint` (screen pixels), or "" when there is none there.
    // Only labels with a RectTransform (screen labels) have a layout to hit.
    std::string LinkAt(Vector2 screenPoint) const;

    void Fields(FieldVisitor& f) override;

private:
    std::string _text;
    std::shared_ptr<FontAsset> _font;
    std::shared_ptr<engine::Material> _fontSharedMaterial;
    bool _isRightToLeftText = false;
    float _fontSize = 36;
    TextAlignment _alignment = TextAlignment::TopLeft;
    bool _richText = true;
    bool _enableWordWrapping = true;
};

}  // namespace engine

ZERBIN_ENUM_NAMES(engine::TextAlignment, {"TopLeft", engine::TextAlignment::TopLeft},
                  {"Top", engine::TextAlignment::Top}, {"TopRight", engine::TextAlignment::TopRight},
                  {"Left", engine::TextAlignment::Left}, {"Center", engine::TextAlignment::Center},
                  {"Right", engine::TextAlignment::Right},
                  {"BottomLeft", engine::TextAlignment::BottomLeft},
                  {"Bottom", engine::TextAlignment::Bottom},
                  {"BottomRight", engine::TextAlignment::BottomRight})
