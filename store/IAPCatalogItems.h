#pragma once
// The store's catalog: every product, in the order they are registered with the purchasing
// layer, and an index by product id rebuilt each time the asset is enabled (loaded). A data
// asset, content/iap/<name>.yaml, whose list holds asset names of entries or entries written
// in place:
//   _iapCatalogItemInfos:
//     - pack1
//     - { _productCatalogItem: { id: com.doreduvuraz.zerbin4.vip, type: Subscription } }
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/IAPCatalogItemInfo.h"

class IAPCatalogItems {
public:
    IAPCatalogItems() = default;
    // Enabled at once, as a loaded asset is.
    explicit IAPCatalogItems(std::vector<std::shared_ptr<IAPCatalogItemInfo>> iapCatalogItemInfos);

    const std::vector<std::shared_ptr<IAPCatalogItemInfo>>& IAPCatalogItemInfos() const {
        return _iapCatalogItemInfos;
    }
    const std::unordered_map<std::string, std::shared_ptr<IAPCatalogItemInfo>>& IAPCatalogItemInfoDict() const {
        return _iapCatalogItemInfoDict;
    }

    // Rebuilds the index in list order. A second entry with an id already indexed is a
    // catalog error: it is logged and left out, and the entries after it are still indexed.
    void OnEnable();

    static std::shared_ptr<IAPCatalogItems> LoadAsset(const std::string& name);

private:
    std::vector<std::shared_ptr<IAPCatalogItemInfo>> _iapCatalogItemInfos;
    std::unordered_map<std::string, std::shared_ptr<IAPCatalogItemInfo>> _iapCatalogItemInfoDict;
};
