/*
 * Loads colour assets by name through a shared cache, so callers asking for the same name get one
 * object until ClearCache empties it.
 */
#include "foundation/blocks/ColorValue.h"

#include <map>

#include "engine/Runtime.h"

namespace DoredUvuraz::Utilities::ValueTypes {
namespace {

std::map<std::string, std::shared_ptr<ColorValue>>& Cache() {
    static std::map<std::string, std::shared_ptr<ColorValue>> cache;
    return cache;
}
void ClearCache() { Cache().clear(); }

}  // namespace

ZERBIN_ENGINE_SYSTEM(ColorValueAssets, ClearCache, ClearCache)

std::shared_ptr<ColorValue> ColorValue::LoadAsset(const std::string& name) {
    if (auto it = Cache().find(name); it != Cache().end()) return it->second;
    // Read before the cache is touched, so a failed load leaves no entry behind.
    auto asset = ReadAsset<ColorValue>("values", name);
    Cache()[name] = asset;
    return asset;
}

}  // namespace DoredUvuraz::Utilities::ValueTypes
