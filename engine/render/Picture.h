#pragma once
// What a sprite looks like: layers of emoji glyphs, text and simple shapes, drawn in order and
// fitted to the sprite's size. Positions and sizes are fractions of the sprite's size (x to the
// right, y up, the centre at [0, 0]). The engine only reads and checks the description; the
// window draws it.
#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct ContentValue;

enum class PictureLayerKind { Emoji, Text, Rect, RoundRect, Ellipse, Line, Polygon };

struct PictureLayer {
    PictureLayerKind kind = PictureLayerKind::Rect;
    std::string glyph;            // Emoji and Text: what to draw (UTF-8)
    Color color;                  // fill (shapes), tint (emoji) or ink (text)
    Vector2 at{0, 0};             // centre of the layer's box
    Vector2 size{1, 1};           // the layer's box
    float rotation = 0;           // degrees, counter-clockwise, about the box's centre
    bool flipX = false, flipY = false;
    float radius = 0.25f;         // RoundRect: corner radius, fraction of the box's smaller side
    std::vector<Vector2> points;  // Line, Polygon: fractions of the box (-0.5 .. 0.5)
    float width = 0.1f;           // Line: width, fraction of the box's smaller side
    bool stretch = false;         // Emoji and Text: fill the box instead of keeping the glyph's shape
    bool face = false;            // Emoji: swapped for the face of the animator's mood
};

class Picture {
public:
    std::vector<PictureLayer> layers;
    // Mood word -> face glyph, over the built-in table (see Face).
    std::map<std::string, std::string> faces;

    bool HasFace() const;
    // The glyph a face layer shows while the animator plays `stateNames` (one per layer): the
    // state names are split into words (at '_', '-', ' ', digits and lower-to-upper case
    // changes, compared in lower case); the first word, state by state, that names a mood in
    // `faces` or else in the built-in table gives the face. No mood word: `own` stays.
    std::string Face(const std::vector<std::string>& stateNames, const std::string& own) const;
    // The built-in mood table.
    static const std::map<std::string, std::string>& DefaultFaces();
};

namespace assets {
class AssetReader;
}

// Reads `picture` (a list of layers) and `faces` (a map) of a sprite; `at` is the field path
// of the sprite ("sun" in a sprite file, "" in a file of one sprite). Throws ContentError
// naming the file and the field.
Picture ReadPicture(const assets::AssetReader& r, const ContentValue* layers, const ContentValue* faces,
                    const std::string& at);

}  // namespace engine
