/*
 * Reads the layered drawing of a sprite into checked PictureLayer values and picks the glyph a
 * face layer shows for given animator states. ReadPicture sends each list item through ReadLayer
 * and then reads the mood map; the small readers above them report bad values through
 * AssetReader::Fail with the full field path. Words ties the two halves together: ReadPicture
 * accepts only mood keys that Words leaves unchanged, and Face looks up what Words produces. A
 * change to the splitting rule therefore affects both which files load and which faces match.
 */
#include "engine/render/Picture.h"

#include <cctype>

#include "engine/ContentValue.h"
#include "engine/render/AssetFiles.h"

namespace engine {
namespace {

using assets::Field;
using assets::Index;

constexpr float MAX_FRACTION = 16;  // layers may reach out of the sprite's box, within reason

struct KindName {
    const char* name;
    PictureLayerKind kind;
};
// Names accepted by the "shape" key. Emoji and Text are not listed because a layer selects them
// with keys of their own.
constexpr KindName SHAPES[] = {
    {"rect", PictureLayerKind::Rect},       {"roundrect", PictureLayerKind::RoundRect},
    {"ellipse", PictureLayerKind::Ellipse}, {"line", PictureLayerKind::Line},
    {"polygon", PictureLayerKind::Polygon},
};

// Walks the string one encoded character at a time: the lead byte gives the length, and the bytes
// after it must have the form 10xxxxxx. An empty string passes, so Glyph tests for that
// separately.
bool ValidUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The leading bits give the length: 0xC3 >> 5 is 0x6, so two bytes; 0xE2 >> 4 is 0xE, so
        // three. A stray continuation byte such as 0x80 matches no pattern and yields 0.
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // The length test comes before the loop below, which would otherwise index past the end of
        // a string cut off in mid-character.
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

std::string Glyph(const assets::AssetReader& r, const ContentValue& v, const std::string& field) {
    std::string g = r.Text(v, field);
    if (g.empty()) r.Fail(field, "must not be empty");
    if (!ValidUtf8(g)) r.Fail(field, "is not valid UTF-8");
    // Tabs and line breaks are refused too. The unsigned type keeps the high bytes of multi-byte
    // glyphs from comparing as less than 0x20.
    for (unsigned char c : g)
        if (c < 0x20 || c == 0x7f) r.Fail(field, "holds a control character");
    return g;
}

float Fraction(const assets::AssetReader& r, const ContentValue& v, const std::string& field) {
    float f = r.Number(v, field);
    // The limits themselves pass: 16 and -16 are accepted, 16.5 is not.
    if (f < -MAX_FRACTION || f > MAX_FRACTION) r.Fail(field, "is far outside the sprite (fractions of its size)");
    return f;
}

Vector2 FractionPair(const assets::AssetReader& r, const ContentValue& v, const std::string& field) {
    if (v.kind != ContentValue::Kind::Sequence || v.items.size() != 2) r.Fail(field, "expected a list of 2 numbers");
    return {Fraction(r, v.items[0], Index(field, 0)), Fraction(r, v.items[1], Index(field, 1))};
}

Color ReadColor(const assets::AssetReader& r, const ContentValue& v, const std::string& field) {
    if (v.kind != ContentValue::Kind::Sequence || (v.items.size() != 3 && v.items.size() != 4))
        r.Fail(field, "expected [r, g, b] or [r, g, b, a], each 0 to 1");
    // Alpha starts at 1, so a list of three numbers gives an opaque colour.
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < v.items.size(); ++i) {
        c[i] = r.Number(v.items[i], Index(field, i));
        if (c[i] < 0 || c[i] > 1) r.Fail(Index(field, i), "must be between 0 and 1");
    }
    return {c[0], c[1], c[2], c[3]};
}

PictureLayer ReadLayer(const assets::AssetReader& r, const ContentValue& v, const std::string& field) {
    r.Map(v, field);
    r.OnlyKeys(v, {"emoji", "text", "shape", "color", "at", "size", "rotation", "flip", "radius", "points", "width",
                   "stretch", "face"},
               field);
    PictureLayer layer;
    const ContentValue* emoji = r.Optional(v, "emoji");
    const ContentValue* text = r.Optional(v, "text");
    const ContentValue* shape = r.Optional(v, "shape");
    // Adds up which of the three keys are present. Optional treats a null value as absent, so a
    // null emoji beside a shape still counts as one.
    if ((emoji != nullptr) + (text != nullptr) + (shape != nullptr) != 1)
        r.Fail(field, "a layer is exactly one of emoji, text or shape");
    if (emoji) {
        layer.kind = PictureLayerKind::Emoji;
        layer.glyph = Glyph(r, *emoji, Field(field, "emoji"));
    } else if (text) {
        layer.kind = PictureLayerKind::Text;
        layer.glyph = Glyph(r, *text, Field(field, "text"));
    } else {
        std::string name = r.Text(*shape, Field(field, "shape"));
        bool known = false;
        for (const KindName& k : SHAPES)
            if (name == k.name) layer.kind = k.kind, known = true;
        if (!known) r.Fail(Field(field, "shape"), "unknown shape \"" + name + "\" (rect, roundrect, ellipse, line, polygon)");
    }
    if (const ContentValue* c = r.Optional(v, "color")) layer.color = ReadColor(r, *c, Field(field, "color"));
    if (const ContentValue* a = r.Optional(v, "at")) layer.at = FractionPair(r, *a, Field(field, "at"));
    if (const ContentValue* s = r.Optional(v, "size")) {
        layer.size = FractionPair(r, *s, Field(field, "size"));
        // A negative size is not a way to mirror a layer; the flip key does that.
        if (layer.size.x <= 0 || layer.size.y <= 0) r.Fail(Field(field, "size"), "must be above 0");
    }
    if (const ContentValue* a = r.Optional(v, "rotation")) layer.rotation = r.Number(*a, Field(field, "rotation"));
    if (const ContentValue* f = r.Optional(v, "flip")) {
        std::string at = Field(field, "flip");
        if (f->kind != ContentValue::Kind::Sequence || f->items.size() != 2) r.Fail(at, "expected [x, y], each true or false");
        layer.flipX = r.Bool(f->items[0], Index(at, 0));
        layer.flipY = r.Bool(f->items[1], Index(at, 1));
    }
    // Rejects a key that does not fit the layer's kind instead of ignoring it. It needs layer.kind
    // to be settled, and it runs before the values are read, so a width on an ellipse is reported
    // as misplaced even if its value is bad as well.
    auto onlyFor = [&](const char* key, bool allowed, const char* which) {
        if (r.Optional(v, key) && !allowed) r.Fail(Field(field, key), std::string("only ") + which + " layers take it");
    };
    bool glyph = layer.kind == PictureLayerKind::Emoji || layer.kind == PictureLayerKind::Text;
    onlyFor("radius", layer.kind == PictureLayerKind::RoundRect, "roundrect");
    onlyFor("width", layer.kind == PictureLayerKind::Line, "line");
    onlyFor("points", layer.kind == PictureLayerKind::Line || layer.kind == PictureLayerKind::Polygon, "line and polygon");
    onlyFor("stretch", glyph, "emoji and text");
    onlyFor("face", layer.kind == PictureLayerKind::Emoji, "emoji");
    if (const ContentValue* a = r.Optional(v, "radius")) {
        layer.radius = r.NonNegative(*a, Field(field, "radius"));
        // At 0.5 the two corner arcs on the smaller side meet in the middle; a larger radius would
        // make them overlap.
        if (layer.radius > 0.5f) r.Fail(Field(field, "radius"), "must be at most 0.5 (half the smaller side)");
    }
    if (const ContentValue* a = r.Optional(v, "width")) {
        layer.width = r.Number(*a, Field(field, "width"));
        if (layer.width <= 0 || layer.width > 1) r.Fail(Field(field, "width"), "must be above 0 and at most 1");
    }
    if (layer.kind == PictureLayerKind::Line || layer.kind == PictureLayerKind::Polygon) {
        std::string at = Field(field, "points");
        // Unlike the other settings, points have no default, so these two kinds fail when the key
        // is absent.
        const ContentValue& pts = r.List(r.Required(v, "points", at), at);
        std::size_t least = layer.kind == PictureLayerKind::Line ? 2 : 3;
        if (pts.items.size() < least) r.Fail(at, "needs at least " + std::to_string(least) + " points");
        // Points go through the same -16 to 16 check as positions, so they may lie outside the
        // layer's own box.
        for (std::size_t i = 0; i < pts.items.size(); ++i) layer.points.push_back(FractionPair(r, pts.items[i], Index(at, i)));
    }
    if (const ContentValue* a = r.Optional(v, "stretch")) layer.stretch = r.Bool(*a, Field(field, "stretch"));
    if (const ContentValue* a = r.Optional(v, "face")) layer.face = r.Bool(*a, Field(field, "face"));
    return layer;
}

// Splits a name into lower-case words at non-letters and at each step from a lower-case to an
// upper-case letter. "Lily_HappyIdle2" gives "lily", "happy", "idle", while "HAPPYFace" stays one
// word, "happyface", because no lower-case letter comes before the F.
std::vector<std::string> Words(const std::string& name) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        // Skipping empty words lets runs of separators, or a separator at either end, add nothing
        // to the result.
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    char previous = 0;
    for (char c : name) {
        // The cctype functions are undefined for negative values other than EOF, which a plain
        // char can hold for non-ASCII bytes.
        unsigned char u = static_cast<unsigned char>(c);
        if (!std::isalpha(u)) {
            flush();
        } else {
            if (std::isupper(u) && previous && std::islower(static_cast<unsigned char>(previous))) flush();
            word += static_cast<char>(std::tolower(u));
        }
        // Keeps the character in its original case. Comparing with the last letter of word instead
        // would not work: that is already lower-case, so "ABC" would split at each letter.
        previous = c;
    }
    // The last word has no separator after it to trigger a flush.
    flush();
    return words;
}

}  // namespace

const std::map<std::string, std::string>& Picture::DefaultFaces() {
    // Keys must be single lower-case words, since Face compares them with the output of Words.
    static const std::map<std::string, std::string> faces = {
        {"happy", "😄"},     {"smile", "😄"},      {"smiling", "😄"},   {"clapping", "😄"},  {"joy", "😄"},
        {"glad", "😄"},      {"win", "😄"},        {"laugh", "😂"},     {"laughing", "😂"},  {"sad", "😢"},
        {"upset", "😢"},     {"wrong", "😞"},      {"fail", "😞"},      {"lose", "😞"},      {"bored", "😒"},
        {"cry", "😭"},       {"crying", "😭"},     {"angry", "😠"},     {"mad", "😠"},       {"threat", "😠"},
        {"surprised", "😮"}, {"surprise", "😮"},   {"shock", "😮"},     {"scared", "😨"},    {"frightened", "😨"},
        {"afraid", "😨"},    {"fear", "😨"},       {"tired", "😴"},     {"sleep", "😴"},     {"sleeping", "😴"},
        {"sleepy", "😴"},    {"thinking", "🤔"},   {"think", "🤔"},     {"tricky", "😏"},    {"love", "😍"},
        {"eating", "😋"},    {"drooling", "🤤"},   {"hungry", "🤤"},    {"comforting", "🥰"}, {"dies", "😵"},
        {"dead", "😵"},      {"hurry", "😰"},      {"waving", "😊"},    {"sick", "🤢"},
    };
    return faces;
}

bool Picture::HasFace() const {
    for (const PictureLayer& l : layers)
        if (l.face) return true;
    return false;
}

// The position of a word outranks the table it is found in. For the state "SadWave" with only
// "wave" in faces, "sad" comes first and its built-in glyph is returned. To override a built-in
// mood, faces must hold that same word.
std::string Picture::Face(const std::vector<std::string>& stateNames, const std::string& own) const {
    const auto& defaults = DefaultFaces();
    for (const std::string& state : stateNames) {
        for (const std::string& word : Words(state)) {
            if (auto it = faces.find(word); it != faces.end()) return it->second;
            if (auto it = defaults.find(word); it != defaults.end()) return it->second;
        }
    }
    return own;
}

Picture ReadPicture(const assets::AssetReader& r, const ContentValue* layers, const ContentValue* faces,
                    const std::string& at) {
    Picture picture;
    // Either pointer may be null, which leaves that part of the picture empty. Whether faces make
    // sense without layers is left to the caller.
    if (layers) {
        std::string field = Field(at, "picture");
        r.List(*layers, field);
        for (std::size_t i = 0; i < layers->items.size(); ++i)
            picture.layers.push_back(ReadLayer(r, layers->items[i], Index(field, i)));
    }
    if (faces) {
        std::string field = Field(at, "faces");
        r.Map(*faces, field);
        for (auto& [word, glyph] : faces->map) {
            std::vector<std::string> w = Words(word);
            // Refuses keys that Face could never match: "Sad" comes back from Words as "sad", and
            // "very sad" comes back as two words.
            if (w.size() != 1 || w[0] != word) r.Fail(Field(field, word), "a mood is one lower-case word");
            picture.faces[word] = Glyph(r, glyph, Field(field, word));
        }
    }
    return picture;
}

}  // namespace engine
