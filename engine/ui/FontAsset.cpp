/*
 * Loads font descriptions by name from the content folder and shares one FontAsset per file.
 * LoadAsset checks the name, looks in the cache, then reads and validates the YAML, throwing
 * ContentError on failure.
 */
#include "engine/ui/FontAsset.h"

#include <filesystem>
#include <map>

#include "engine/ContentValue.h"
#include "engine/Runtime.h"
#include "platform/Paths.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<FontAsset>>& Cache() {
    static std::map<std::string, std::shared_ptr<FontAsset>> cache;
    return cache;
}

// Fetches a required text value; a missing key, a non-scalar and an empty text all raise the same
// error.
std::string Scalar(const ContentValue& doc, const char* key, const std::string& file) {
    const ContentValue* v = doc.Find(key);
    if (!v || v->kind != ContentValue::Kind::Scalar || v->scalar.empty())
        throw ContentError(file + ": " + key + ": missing or not a text");
    return v->scalar;
}

}  // namespace

std::shared_ptr<FontAsset> FontAsset::LoadAsset(const std::string& name) {
    // Names come from content; keep them to plain file names inside the fonts folder.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name == "." || name == "..")
        throw ContentError("font \"" + name + "\": not a font name");
    std::string file = platform::ContentDirectory() + "/fonts/" + name + ".yaml";
    auto& cache = Cache();
    // A cached font is returned without touching the disk, so later edits to the file go unseen
    // until the cache is cleared.
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    if (!std::filesystem::exists(file)) throw ContentError(file + ": font \"" + name + "\" not found");
    auto doc = LoadContentFile(file);
    if (doc->kind != ContentValue::Kind::Map) throw ContentError(file + ": expected a map");
    std::string declared = Scalar(*doc, "name", file);
    if (declared != name)
        throw ContentError(file + ": name: \"" + declared + "\" does not match the file name \"" + name + "\"");
    std::string fontFile;
    // The font file is optional: without it the asset carries an empty File().
    if (const ContentValue* f = doc->Find("file"); f && f->kind == ContentValue::Kind::Scalar) fontFile = f->scalar;
    auto asset = std::make_shared<FontAsset>(name, fontFile);
    // Stored only after every check has passed, so a failed load is tried afresh next time.
    cache.emplace(file, asset);
    return asset;
}

}  // namespace engine

// Clearing drops only the cache's share; assets still held elsewhere stay alive.
ZERBIN_ENGINE_SYSTEM(UiFontAssets, [] { engine::Cache().clear(); }, [] { engine::Cache().clear(); })
