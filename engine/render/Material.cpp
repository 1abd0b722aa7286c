/*
 * Loads materials by name from YAML files and shares one instance per name through a cache.
 * LoadAsset answers from the cache or reads the file, copies its floats into a new Material and
 * stores that; ClearCache, which empties the cache, is registered with the engine's systems.
 */
#include "engine/render/Material.h"

#include "engine/Runtime.h"
#include "engine/render/AssetFiles.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<Material>>& Cache() {
    static std::map<std::string, std::shared_ptr<Material>> cache;
    return cache;
}
void ClearCache() { Cache().clear(); }

}  // namespace

ZERBIN_ENGINE_SYSTEM(MaterialAssets, ClearCache, ClearCache)

float Material::GetFloat(const std::string& property) const {
    auto it = _floats.find(property);
    return it == _floats.end() ? 0.0f : it->second;
}

std::shared_ptr<Material> Material::LoadAsset(const std::string& name) {
    if (auto it = Cache().find(name); it != Cache().end()) return it->second;
    const std::string file = assets::AssetFilePath("materials", name);
    assets::AssetReader r(file);
    const ContentValue& root = r.Root(*LoadContentFile(file));
    r.OnlyKeys(root, {"floats"}, "");
    auto m = std::make_shared<Material>(name);
    if (const ContentValue* floats = r.Optional(root, "floats")) {
        r.Map(*floats, "floats");
        for (auto& [key, value] : floats->map) m->SetFloat(key, r.Number(value, assets::Field("floats", key)));
    }
    // Stored only once the whole file has been read. A bad field throws earlier, leaving the name
    // uncached, so the next request reads the file again.
    Cache()[name] = m;
    return m;
}

}  // namespace engine
