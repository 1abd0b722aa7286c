/*
 * Loads sprites by name from YAML files and shares one instance per name through a cache. A name
 * without a slash is a file holding a single sprite; otherwise the part before the last slash is
 * the file and the rest is a key in its root map. Both routes end in ReadSprite, which checks the
 * fields and builds the sprite through Create and the setters. NamesInGroup lists the entries of a
 * grouped file in the form LoadAsset takes.
 */
#include "engine/render/Sprite.h"

#include <map>

#include "engine/Runtime.h"
#include "engine/render/AssetFiles.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<Sprite>>& Cache() {
    static std::map<std::string, std::shared_ptr<Sprite>> cache;
    return cache;
}
void ClearCache() { Cache().clear(); }

}  // namespace

ZERBIN_ENGINE_SYSTEM(SpriteAssets, ClearCache, ClearCache)

std::shared_ptr<Sprite> Sprite::Create(std::string name, Vector2 size, SpriteBorder border, float pixelsPerUnit) {
    // Stores the values as given; the range checks for content files are in ReadSprite.
    auto s = std::make_shared<Sprite>();
    s->_name = std::move(name);
    s->_size = size;
    s->_border = border;
    s->_pixelsPerUnit = pixelsPerUnit;
    return s;
}

namespace {

// One sprite's fields; `at` is its field path ("sun", or "" for a file of one sprite).
std::shared_ptr<Sprite> ReadSprite(const assets::AssetReader& r, const ContentValue& root, const std::string& name,
                                   const std::string& at) {
    using assets::Field;
    r.Map(root, at);
    r.OnlyKeys(root, {"size", "border", "pivot", "pixelsPerUnit", "image", "picture", "faces"}, at);
    Vector2 size = r.Vec2(r.Required(root, "size", Field(at, "size")), Field(at, "size"));
    if (size.x < 0 || size.y < 0) r.Fail(Field(at, "size"), "must not be negative");
    SpriteBorder border;
    if (const ContentValue* b = r.Optional(root, "border")) {
        std::string field = Field(at, "border");
        if (b->kind != ContentValue::Kind::Sequence || b->items.size() != 4)
            r.Fail(field, "expected a list of 4 numbers (left, bottom, right, top)");
        float v[4];
        for (std::size_t i = 0; i < 4; ++i) v[i] = r.NonNegative(b->items[i], assets::Index(field, i));
        border = {v[0], v[1], v[2], v[3]};
        // Left plus right is held against the width and bottom plus top against the height.
        // Borders that exactly fill the sprite pass: 30 and 70 on a width of 100 leave no middle
        // column.
        if (v[0] + v[2] > size.x || v[1] + v[3] > size.y) r.Fail(field, "borders are wider than the sprite");
    }
    float pixelsPerUnit = 100;
    if (const ContentValue* p = r.Optional(root, "pixelsPerUnit")) {
        pixelsPerUnit = r.Number(*p, Field(at, "pixelsPerUnit"));
        if (pixelsPerUnit <= 0) r.Fail(Field(at, "pixelsPerUnit"), "must be above 0");
    }
    auto s = Sprite::Create(name, size, border, pixelsPerUnit);
    if (const ContentValue* p = r.Optional(root, "pivot")) s->SetPivot(r.Vec2(*p, Field(at, "pivot")));
    if (const ContentValue* i = r.Optional(root, "image")) s->SetImage(r.Text(*i, Field(at, "image")));
    const ContentValue* layers = r.Optional(root, "picture");
    const ContentValue* faces = r.Optional(root, "faces");
    // Entered for faces alone as well, so that faces without a picture are reported rather than
    // ignored. ReadPicture runs first, so a malformed mood entry is reported ahead of the missing
    // picture.
    if (layers || faces) {
        auto picture = std::make_shared<Picture>(ReadPicture(r, layers, faces, at));
        if (!layers) r.Fail(Field(at, "faces"), "faces need a picture with a face layer");
        if (faces && !picture->HasFace()) r.Fail(Field(at, "faces"), "the picture has no face layer");
        // An empty layer list leaves the sprite without a picture, just as if the key were absent.
        if (!picture->layers.empty()) s->SetPicture(std::move(picture));
    }
    return s;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::LoadAsset(const std::string& name) {
    if (auto it = Cache().find(name); it != Cache().end()) return it->second;
    // For a grouped name the path itself goes unused, but the call still matters: it also checks
    // the part after the last slash, which the file path built below does not include.
    const std::string single = assets::AssetFilePath("sprites", name);  // checks the name
    std::shared_ptr<Sprite> s;
    // Splits at the last slash, so "a/b/c" is entry "c" of sprites/a/b.yaml.
    auto slash = name.rfind('/');
    if (slash == std::string::npos) {
        assets::AssetReader r(single);
        s = ReadSprite(r, r.Root(*LoadContentFile(single)), name, "");
    } else {
        const std::string file = assets::AssetFilePath("sprites", name.substr(0, slash));
        const std::string entry = name.substr(slash + 1);
        assets::AssetReader r(file);
        const ContentValue& root = r.Root(*LoadContentFile(file));
        // Uses Find rather than Optional, so an entry that exists with a null value reaches
        // ReadSprite and fails as not being a map, instead of being reported as no such sprite.
        const ContentValue* found = root.Find(entry);
        if (!found) r.Fail(entry, "no such sprite in this file");
        s = ReadSprite(r, *found, name, entry);
    }
    // Cached under the full name and only after a successful read. Other entries of the same file
    // are not built until they are asked for.
    Cache()[name] = s;
    return s;
}

// Reads only the keys, so an entry listed here may still fail to load. An empty file gives an
// empty list.
std::vector<std::string> Sprite::NamesInGroup(const std::string& group) {
    const std::string file = assets::AssetFilePath("sprites", group);
    assets::AssetReader r(file);
    std::vector<std::string> names;
    for (auto& [key, value] : r.Root(*LoadContentFile(file)).map) names.push_back(group + "/" + key);
    return names;
}

}  // namespace engine
