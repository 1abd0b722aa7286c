// Loading and reading the font records and font maps.
#include <map>
#include <mutex>

#include "engine/ContentValue.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/render/Material.h"
#include "engine/ui/FontAsset.h"
#include "localization/FontInfoAsset.h"
#include "localization/FontMapInfoAsset.h"
#include "platform/Paths.h"

namespace DoredUvuraz::LocalizationSystem::Core {
namespace {

using engine::ContentError;
using engine::ContentValue;

// Guards both asset caches. It is not recursive and is held only inside Cached, Store and
// ClearCaches, not while a file loads: loading a font map loads font infos, which lock it again.
std::mutex g_cacheMutex;

// Assets are cached by file path, so a different content folder gives its own assets.
template <class A>
std::map<std::string, std::shared_ptr<A>>& Cache() {
    // Each asset type A gets its own map. Callers must hold g_cacheMutex while they use the
    // reference.
    static std::map<std::string, std::shared_ptr<A>> cache;
    return cache;
}

// Null means not cached. The pointer is copied under the lock, so the asset outlives a later
// ClearCaches.
template <class A>
std::shared_ptr<A> Cached(const std::string& path) {
    std::lock_guard lock(g_cacheMutex);
    auto& cache = Cache<A>();
    auto it = cache.find(path);
    return it == cache.end() ? nullptr : it->second;
}

// Two threads that both miss the same path both load it; the later Store replaces the earlier
// entry, and each caller keeps the object it loaded.
template <class A>
void Store(const std::string& path, const std::shared_ptr<A>& asset) {
    std::lock_guard lock(g_cacheMutex);
    Cache<A>()[path] = asset;
}

// A null value reads as an empty name, which the loaders take as unset.
std::string Text(const ContentValue& v, const std::string& where) {
    if (v.kind == ContentValue::Kind::Null) return {};
    if (v.kind != ContentValue::Kind::Scalar) throw ContentError(where + ": expected a name");
    return v.scalar;
}

// Names come from content; they stay plain file names inside their folder.
void CheckName(const std::string& name, const char* kind) {
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name == "." || name == "..")
        throw ContentError(std::string(kind) + " \"" + name + "\": not an asset name");
}

// Drops only the caches' own references: assets held elsewhere live on, while the next LoadAsset
// reads the file again and makes a new object.
void ClearCaches() {
    std::lock_guard lock(g_cacheMutex);
    Cache<FontInfoAsset>().clear();
    Cache<FontMapInfoAsset>().clear();
}

// Turns a null result into an error and puts `where` before each ContentError, so nested loads
// spell out the whole path, as in "localization/fontmaps/Main.yaml: _english_en_us:
// localization/fonts/Latin.yaml: size: unknown field".
template <class A>
std::shared_ptr<A> LoadNamed(const std::string& name, const std::string& where) {
    try {
        auto asset = A::LoadAsset(name);
        if (!asset) throw ContentError("\"" + name + "\" not found");
        return asset;
    } catch (const ContentError& error) {
        throw ContentError(where + ": " + error.what());
    }
}

}  // namespace

std::shared_ptr<FontInfoAsset> FontInfoAsset::LoadAsset(const std::string& name) {
    CheckName(name, "font info");
    const std::string path = platform::ContentDirectory() + "/localization/fonts/" + name + ".yaml";
    if (auto cached = Cached<FontInfoAsset>(path)) return cached;
    // Messages show the path inside the content folder; the cache key is the full path.
    const std::string shown = "localization/fonts/" + name + ".yaml";
    auto doc = engine::LoadContentFile(path);
    if (doc->kind != ContentValue::Kind::Map) throw ContentError(shown + ": expected a map of fields");
    auto asset = std::make_shared<FontInfoAsset>();
    // Keys work with or without the leading underscore. Absent ones keep the defaults: no font, no
    // material, left to right.
    for (auto& [key, value] : doc->map) {
        const std::string where = shown + ": " + key;
        if (key == "_font" || key == "font") {
            std::string font = Text(value, where);
            asset->_font = font.empty() ? nullptr : LoadNamed<engine::FontAsset>(font, where);
        } else if (key == "_material" || key == "material") {
            std::string material = Text(value, where);
            asset->_material = material.empty() ? nullptr : LoadNamed<engine::Material>(material, where);
        } else if (key == "_rightToLeft" || key == "rightToLeft") {
            // Only the exact words count: "True" or "yes" throws, and an empty value means false.
            std::string flag = Text(value, where);
            if (flag == "true") asset->_rightToLeft = true;
            else if (flag == "false" || flag.empty()) asset->_rightToLeft = false;
            else throw ContentError(where + ": expected true or false");
        } else {
            throw ContentError(where + ": unknown field");
        }
    }
    // Stored only once every field has been read, so a file that throws is not cached and is read
    // again on the next call.
    Store(path, asset);
    return asset;
}

std::shared_ptr<FontInfoAsset> FontMapInfoAsset::GetFontInfoAsset(CustomSystemLanguage language,
                                                                  CustomSystemLanguage fallbackLanguage) const {
    if (auto slot = SlotIndexOf(language)) return _slots[*slot];
    if (auto slot = SlotIndexOf(fallbackLanguage)) return _slots[*slot];
    engine::Log::Error("GetFontInfoAsset() --> Couldn't find any font info asset!");
    return nullptr;
}

// A language without a slot is ignored silently. LoadAsset hands out shared objects, so everyone
// holding this map sees the change.
void FontMapInfoAsset::SetFontInfoAsset(CustomSystemLanguage language, std::shared_ptr<FontInfoAsset> font) {
    if (auto slot = SlotIndexOf(language)) _slots[*slot] = std::move(font);
}

std::shared_ptr<FontMapInfoAsset> FontMapInfoAsset::LoadAsset(const std::string& name) {
    CheckName(name, "font map");
    const std::string path = platform::ContentDirectory() + "/localization/fontmaps/" + name + ".yaml";
    if (auto cached = Cached<FontMapInfoAsset>(path)) return cached;
    const std::string shown = "localization/fontmaps/" + name + ".yaml";
    auto doc = engine::LoadContentFile(path);
    if (doc->kind != ContentValue::Kind::Map) throw ContentError(shown + ": expected a map of fields");
    auto asset = std::make_shared<FontMapInfoAsset>();
    auto table = SupportedLanguages();
    for (auto& [key, value] : doc->map) {
        const std::string where = shown + ": " + key;
        std::optional<std::size_t> slot;
        // Matches the slot name with or without its first character: "_english_en_us" or
        // "english_en_us". The row number is used directly as the index into _slots, so the
        // table's order must agree with SlotIndexOf.
        for (std::size_t i = 0; i < table.size() && !slot; ++i)
            if (key == table[i].fontMapSlot || key == table[i].fontMapSlot.substr(1)) slot = i;
        if (!slot) throw ContentError(where + ": unknown field (font-map slots are named like _english_en_us)");
        std::string font = Text(value, where);
        // Goes through the font info cache, so slots that name the same font normally share one
        // object.
        asset->_slots[*slot] = font.empty() ? nullptr : LoadNamed<FontInfoAsset>(font, where);
    }
    Store(path, asset);
    return asset;
}

}  // namespace DoredUvuraz::LocalizationSystem::Core

// The same function serves as both callbacks, so the caches are emptied at each of them.
ZERBIN_ENGINE_SYSTEM(LocalizationFontAssets, DoredUvuraz::LocalizationSystem::Core::ClearCaches,
                     DoredUvuraz::LocalizationSystem::Core::ClearCaches)
