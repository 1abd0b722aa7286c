/*
 * Maps registered type names to loader functions in one process-wide table and loads slot objects
 * through it. A type must be registered before Load can find it; a failed lookup or an empty
 * result ends in a ContentError.
 */
#include "localization/SlotAsset.h"

#include <map>
#include <mutex>

#include "engine/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace DoredUvuraz::LocalizationSystem::Core {
namespace {

// Guards the map behind Loaders(), which does no locking itself.
std::mutex g_mutex;

std::map<std::string, SlotAssetTypes::Loader>& Loaders() {
    static std::map<std::string, SlotAssetTypes::Loader> loaders = [] {
        std::map<std::string, SlotAssetTypes::Loader> m;
        m["Sprite"] = [](const std::string& name) {
            return SlotAsset::Of(engine::Sprite::LoadAsset(name), "Sprite", name);
        };
        m["Material"] = [](const std::string& name) {
            return SlotAsset::Of(engine::Material::LoadAsset(name), "Material", name);
        };
        return m;
    }();
    return loaders;
}

}  // namespace

void SlotAssetTypes::Register(const std::string& typeName, Loader loader) {
    std::lock_guard lock(g_mutex);
    // Registering a name again replaces its loader, the built-in ones included.
    Loaders()[typeName] = std::move(loader);
}

bool SlotAssetTypes::Has(const std::string& typeName) {
    std::lock_guard lock(g_mutex);
    return Loaders().count(typeName) != 0;
}

SlotAsset SlotAssetTypes::Load(const std::string& typeName, const std::string& name) {
    Loader loader;
    {
        std::lock_guard lock(g_mutex);
        auto it = Loaders().find(typeName);
        if (it == Loaders().end()) throw engine::ContentError("unknown asset type \"" + typeName + "\"");
        // Copied so that it runs after the lock is released; a loader that called back into
        // SlotAssetTypes would otherwise deadlock on this non-recursive mutex.
        loader = it->second;
    }
    SlotAsset asset = loader(name);
    if (!asset) throw engine::ContentError(typeName + " \"" + name + "\" not found");
    return asset;
}

}  // namespace DoredUvuraz::LocalizationSystem::Core
