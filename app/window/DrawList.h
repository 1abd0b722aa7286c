#pragma once
// What the window draws in one frame, worked out from the scenes without touching the screen:
// sprites back to front by sorting layer, sorting order and scene order, then world-space text,
// then the user-interface canvases by their sorting layer and order. A button drawn without a
// sprite and without a text label under it gets its object's name as a caption ("Button" left
// off the end), drawn over the button and everything under it, so that a person can tell the
// plain boxes apart. A sprite with a picture carries it, with the face its animator's mood
// gives. Positions are screen
// pixels of the game's logical screen (engine::Screen, origin bottom-left).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Picture.h"
#include "engine/ui/Text.h"

namespace app::window {

enum class DrawKind {
    Picture,      // an image file stretched over the quad
    Layered,      // a sprite's picture of glyphs and shapes (engine::Picture)
    Placeholder,  // content without a picture: a box the size of the sprite, with its name
    Solid,        // a plain coloured quad (an image without a sprite)
    Text,         // a text label in the quad's rectangle
    Caption,      // a button without a picture or text of its own: its name, on one line over it
};

struct DrawItem {
    DrawKind kind = DrawKind::Solid;
    // Bottom-left, bottom-right, top-right, top-left of the drawn rectangle as placed on screen
    // (rotated and scaled with the object).
    std::array<engine::Vector2, 4> corners{};
    engine::Color color;  // tint and alpha as drawn (canvas groups included)
    std::string image;    // Picture: the file's full path
    std::string name;     // Placeholder: what to write in the box (the sprite's name); Caption: the text
    float fill = 1;       // fraction drawn, from the left (filled images)
    std::shared_ptr<const engine::Picture> picture;  // Layered (and Picture, when its file fails)
    std::string face;     // the glyph of the picture's face layers for the animator's mood ("" = their own)

    // Text
    std::string text;      // visible text, markup removed
    std::string fontFile;  // the label's font file ("" when it has none)
    float fontPixels = 0;  // font size in screen pixels
    engine::TextAlignment alignment = engine::TextAlignment::TopLeft;
    bool rightToLeft = false;
    bool wrap = true;
    bool overlay = false;  // part of a canvas (drawn over the scene)

    engine::Vector2 Center() const { return (corners[0] + corners[2]) * 0.5f; }
};

// Items for the active and the persistent scene, in drawing order.
std::vector<DrawItem> BuildDrawList();

// The full path of a sprite's image file under content/images, or "" when the name is empty or
// would leave that folder.
std::string ImagePath(const std::string& image);

}  // namespace app::window
