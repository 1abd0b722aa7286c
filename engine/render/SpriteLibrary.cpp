/*
 * Loads tables of sprites, filed by category and label, from content files and answers lookups in
 * them. LoadAsset reads a file on the first request for its name, fills the asset through
 * AddCategoryLabel and shares that one object with later callers until the cache is cleared.
 * Lookups walk nested vectors, so names come back in the order they were added. Giving the
 * component another library makes the resolvers that depend on it choose their sprites again.
 */
#include "engine/render/SpriteLibrary.h"

#include <map>

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/render/AssetFiles.h"
#include "engine/render/SpriteResolver.h"

namespace engine {
namespace {

// A local static is built on first use, so the map is ready no matter which translation unit asks
// for it first.
std::map<std::string, std::shared_ptr<SpriteLibraryAsset>>& Cache() {
    static std::map<std::string, std::shared_ptr<SpriteLibraryAsset>> cache;
    return cache;
}
void ClearCache() { Cache().clear(); }

}  // namespace

ZERBIN_ENGINE_SYSTEM(SpriteLibraryAssets, ClearCache, ClearCache)
ZERBIN_REGISTER_COMPONENT(SpriteLibrary)

std::shared_ptr<SpriteLibraryAsset> SpriteLibraryAsset::LoadAsset(const std::string& name) {
    if (auto it = Cache().find(name); it != Cache().end()) return it->second;
    const std::string file = assets::AssetFilePath("spritelibraries", name);
    assets::AssetReader r(file);
    const ContentValue& root = r.Root(*LoadContentFile(file));
    r.OnlyKeys(root, {"categories"}, "");
    auto lib = std::make_shared<SpriteLibraryAsset>(name);
    const ContentValue& cats = r.Map(r.Required(root, "categories", "categories"), "categories");
    for (auto& [category, labels] : cats.map) {
        const std::string at = assets::Field("categories", category);
        r.Map(labels, at);
        for (auto& [label, spriteName] : labels.map) {
            const std::string field = assets::Field(at, label);
            std::string sprite = r.Text(spriteName, field);
            // A sprite that fails to load is reported against the label that names it, with the
            // sprite's own message appended.
            try {
                lib->AddCategoryLabel(category, label, Sprite::LoadAsset(sprite));
            } catch (const ContentError& e) {
                r.Fail(field, std::string("sprite \"") + sprite + "\": " + e.what());
            }
        }
    }
    // Stored only once the asset is complete, so an exception on the way leaves no half-filled
    // library in the cache.
    Cache()[name] = lib;
    return lib;
}

std::shared_ptr<Sprite> SpriteLibraryAsset::GetSprite(const std::string& category, const std::string& label) const {
    for (auto& [name, entries] : _categories)
        if (name == category)
            for (auto& e : entries)
                if (e.label == label) return e.sprite;
    return nullptr;
}

std::vector<std::string> SpriteLibraryAsset::GetCategoryNames() const {
    std::vector<std::string> out;
    for (auto& [name, entries] : _categories) out.push_back(name);
    return out;
}

std::vector<std::string> SpriteLibraryAsset::GetCategoryLabelNames(const std::string& category) const {
    std::vector<std::string> out;
    for (auto& [name, entries] : _categories)
        if (name == category)
            for (auto& e : entries) out.push_back(e.label);
    return out;
}

void SpriteLibraryAsset::AddCategoryLabel(const std::string& category, const std::string& label,
                                          std::shared_ptr<Sprite> sprite) {
    for (auto& [name, entries] : _categories) {
        if (name != category) continue;
        for (auto& e : entries)
            if (e.label == label) {
                // Replacing in place keeps the label's position in the list.
                e.sprite = std::move(sprite);
                return;
            }
        entries.push_back({label, std::move(sprite)});
        return;
    }
    _categories.push_back({category, {Entry{label, std::move(sprite)}}});
}

void SpriteLibrary::SetSpriteLibraryAsset(std::shared_ptr<engine::SpriteLibraryAsset> asset) {
    _asset = std::move(asset);
    if (!HasObject()) return;
    // A resolver further down may have a nearer SpriteLibrary of its own, so only those whose
    // search ends at this component are refreshed.
    for (SpriteResolver* r : GameObject().GetComponentsInChildren<SpriteResolver>(true))
        if (r->Library() == this) r->ResolveSpriteToSpriteRenderer();
}

void SpriteLibrary::Fields(FieldVisitor& f) { f("spriteLibraryAsset", _asset); }

}  // namespace engine
