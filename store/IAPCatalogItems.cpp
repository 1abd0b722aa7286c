/*
 * Loads a product catalog and indexes it by product id. LoadAsset collects the entries in file
 * order, reading those written in place and loading the named ones through IAPCatalogItemInfo,
 * whose own cache then shares them. The constructor calls OnEnable, so a catalog built from a list
 * has its index ready at once.
 */
#include "store/IAPCatalogItems.h"

#include <map>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/render/AssetFiles.h"

namespace {

constexpr const char* ASSET_FOLDER = "iap";

// Separate from the entries' cache. A catalog holds its entries by shared_ptr, so clearing either
// cache does not invalidate a catalog in use.
std::map<std::string, std::shared_ptr<IAPCatalogItems>>& Cache() {
    static std::map<std::string, std::shared_ptr<IAPCatalogItems>> cache;
    return cache;
}
void ClearCache() { Cache().clear(); }

}  // namespace

ZERBIN_ENGINE_SYSTEM(IAPCatalogItemsAssets, ClearCache, ClearCache)

IAPCatalogItems::IAPCatalogItems(std::vector<std::shared_ptr<IAPCatalogItemInfo>> iapCatalogItemInfos)
    : _iapCatalogItemInfos(std::move(iapCatalogItemInfos)) {
    OnEnable();
}

void IAPCatalogItems::OnEnable() {
    // Without this, a second call would find its own earlier entries and report each as a
    // duplicate.
    _iapCatalogItemInfoDict.clear();
    if (_iapCatalogItemInfos.empty()) return;
    for (const std::shared_ptr<IAPCatalogItemInfo>& info : _iapCatalogItemInfos) {
        // Null entries are left out of the index but stay in the list, so users of the list may
        // meet them.
        if (!info) continue;
        const std::string& id = info->ProductCatalogItem().id;
        // emplace does not replace an existing key: with two entries of one id, the list keeps
        // both and the index the first.
        if (!_iapCatalogItemInfoDict.emplace(id, info).second)
            engine::Log::Error("IAPCatalogItems: the product id \"" + id +
                               "\" is in the catalog more than once; the first entry is used");
    }
}

std::shared_ptr<IAPCatalogItems> IAPCatalogItems::LoadAsset(const std::string& name) {
    using engine::assets::Index;
    if (auto it = Cache().find(name); it != Cache().end()) return it->second;
    const std::string file = engine::assets::AssetFilePath(ASSET_FOLDER, name);
    engine::assets::AssetReader r(file);
    const engine::ContentValue& root = r.Root(*engine::LoadContentFile(file));
    r.OnlyKeys(root, {"_iapCatalogItemInfos"}, "");
    std::vector<std::shared_ptr<IAPCatalogItemInfo>> infos;
    if (const engine::ContentValue* list = r.Optional(root, "_iapCatalogItemInfos")) {
        r.List(*list, "_iapCatalogItemInfos");
        for (std::size_t i = 0; i < list->items.size(); ++i) {
            const engine::ContentValue& item = list->items[i];
            const std::string at = Index("_iapCatalogItemInfos", i);
            // A map is an entry written in place; otherwise the item is read as an asset name.
            if (item.kind == engine::ContentValue::Kind::Map) {
                infos.push_back(IAPCatalogItemInfo::Read(r, item, at));
                continue;
            }
            const std::string entryName = r.Text(item, at);
            // The entry's error is raised again at its position in this list, so the message gives
            // both the catalog line and the cause.
            try {
                infos.push_back(IAPCatalogItemInfo::LoadAsset(entryName));
            } catch (const engine::ContentError& e) {
                r.Fail(at, e.what());
            }
        }
    }
    // Catches a missing list as well as an empty one, before anything is cached.
    if (infos.empty()) r.Fail("_iapCatalogItemInfos", "the purchase catalogue is empty");
    auto catalog = std::make_shared<IAPCatalogItems>(std::move(infos));
    Cache()[name] = catalog;
    return catalog;
}
