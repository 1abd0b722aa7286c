#pragma once
// One product of the store's catalog: the purchasing layer's entry for it (id and type), the
// analytics keys and wallet items designers attach to it. A data asset,
// content/iap/<name>.yaml:
//   _productCatalogItem: { id: com.doreduvuraz.zerbin4.pack1, type: Consumable }
//   _purchaseInitiatedAnalyticsEventKey: ""
//   _purchaseConfirmedAnalyticsEventKey: ""
//   _walletItemsToAdd:
//     - { _itemId: bulbs, _productType: Consumable, _amountToAdd: 250 }
#include <memory>
#include <string>
#include <vector>

#include "engine/ContentValue.h"
#include "platform/PurchasingTypes.h"

namespace engine::assets {
class AssetReader;
}

class IAPCatalogItemInfo {
public:
    class WalletItem {
    public:
        WalletItem() = default;
        WalletItem(std::string itemId, platform::ProductType productType, int amountToAdd)
            : _itemId(std::move(itemId)), _productType(productType), _amountToAdd(amountToAdd) {}

        const std::string& ItemId() const { return _itemId; }
        platform::ProductType ProductType() const { return _productType; }
        int AmountToAdd() const { return _amountToAdd; }

    private:
        std::string _itemId;
        platform::ProductType _productType = platform::ProductType::Consumable;
        int _amountToAdd = 1;
    };

    IAPCatalogItemInfo() = default;
    explicit IAPCatalogItemInfo(platform::ProductCatalogItem productCatalogItem,
                                std::string purchaseInitiatedAnalyticsEventKey = "",
                                std::string purchaseConfirmedAnalyticsEventKey = "",
                                std::vector<WalletItem> walletItemsToAdd = {});

    const platform::ProductCatalogItem& ProductCatalogItem() const { return _productCatalogItem; }
    const std::string& PurchaseInitiatedAnalyticsEventKey() const { return _purchaseInitiatedAnalyticsEventKey; }
    const std::string& PurchaseConfirmedAnalyticsEventKey() const { return _purchaseConfirmedAnalyticsEventKey; }
    const std::vector<WalletItem>& WalletItemsToAdd() const { return _walletItemsToAdd; }

    // content/iap/<name>.yaml, loaded once per engine run; a malformed file is an
    // engine::ContentError naming the file and the field.
    static std::shared_ptr<IAPCatalogItemInfo> LoadAsset(const std::string& name);
    // An entry written inside another asset (the catalog's list); `field` names it in errors.
    static std::shared_ptr<IAPCatalogItemInfo> Read(const engine::assets::AssetReader& reader,
                                                    const engine::ContentValue& map, const std::string& field);

private:
    platform::ProductCatalogItem _productCatalogItem;
    std::string _purchaseInitiatedAnalyticsEventKey;
    std::string _purchaseConfirmedAnalyticsEventKey;
    std::vector<WalletItem> _walletItemsToAdd;
};
