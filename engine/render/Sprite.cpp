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
    auto s = std::make_shared<Sprite>();
    s->_name = std::move(name);
    s->_size = size;
    s->_border = border;
    s->_pixelsPerUnit = pixelsPerUnit;
    return s;
}

std::shared_ptr<Sprite> Sprite::LoadAsset(const std::string& name) {
    if (auto it = Cache().find(name); it != Cache().end()) return it->second;
    const std::string file = assets::AssetFilePath("sprites", name);
    assets::AssetReader r(file);
    const ContentValue& root = r.Root(*LoadContentFile(file));
    r.OnlyKeys(root, {"size", "border", "pivot", "pixelsPerUnit", "image"}, "");

    auto s = std::make_shared<Sprite>();
    s->_name = name;
    s->_size = r.Vec2(r.Required(root, "size", "size"), "size");
    if (s->_size.x < 0 || s->_size.y < 0) r.Fail("size", "must not be negative");
    if (const ContentValue* b = r.Optional(root, "border")) {
        if (b->kind != ContentValue::Kind::Sequence || b->items.size() != 4)
            r.Fail("border", "expected a list of 4 numbers (left, bottom, right, top)");
        float v[4];
        for (std::size_t i = 0; i < 4; ++i) v[i] = r.NonNegative(b->items[i], assets::Index("border", i));
        s->_border = {v[0], v[1], v[2], v[3]};
        if (v[0] + v[2] > s->_size.x || v[1] + v[3] > s->_size.y)
            r.Fail("border", "borders are wider than the sprite");
    }
    if (const ContentValue* p = r.Optional(root, "pivot")) s->_pivot = r.Vec2(*p, "pivot");
    if (const ContentValue* p = r.Optional(root, "pixelsPerUnit")) {
        s->_pixelsPerUnit = r.Number(*p, "pixelsPerUnit");
        if (s->_pixelsPerUnit <= 0) r.Fail("pixelsPerUnit", "must be above 0");
    }
    if (const ContentValue* i = r.Optional(root, "image")) s->_image = r.Text(*i, "image");
    Cache()[name] = s;
    return s;
}

}  // namespace engine
