/*
 * Builds catalog entries from content data and keeps the loaded ones by asset name. LoadAsset
 * looks in the cache, then opens the file and lets Read check and convert its root map. Read also
 * works on a map nested in another asset, so it takes the reader and a field path from its caller
 * and does not touch the cache. Problems are reported through the reader's Fail with the path of
 * the field concerned.
 */
#include "store/IAPCatalogItemInfo.h"

#include <charconv>
#include <map>

#include "engine/Runtime.h"
#include "engine/render/AssetFiles.h"

namespace {

constexpr const char* ASSET_FOLDER = "iap";

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other globals.
std::map<std::string, std::shared_ptr<IAPCatalogItemInfo>>& Cache() {
    static std::map<std::string, std::shared_ptr<IAPCatalogItemInfo>> cache;
    return cache;
}
// Drops only the cache's own references; entries still held elsewhere stay alive through their
// shared_ptr.
void ClearCache() { Cache().clear(); }

// The dereference at the end relies on Fail not returning, since `type` is empty in that case.
platform::ProductType ReadType(const engine::assets::AssetReader& r, const engine::ContentValue& v,
                               const std::string& field) {
    const std::string name = r.Text(v, field);
    std::optional<platform::ProductType> type = platform::ParseProductType(name);
    if (!type) r.Fail(field, "\"" + name + "\" is not Consumable, NonConsumable or Subscription");
    return *type;
}

// from_chars must succeed and consume the whole text. "250" and "-5" pass, while "", "2.5", "12x"
// and numbers too large for int go to Fail.
int ReadInt(const engine::assets::AssetReader& r, const engine::ContentValue& v, const std::string& field) {
    const std::string text = r.Text(v, field);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) r.Fail(field, "\"" + text + "\" is not a whole number");
    return value;
}

}  // namespace

ZERBIN_ENGINE_SYSTEM(IAPCatalogItemInfoAssets, ClearCache, ClearCache)

IAPCatalogItemInfo::IAPCatalogItemInfo(platform::ProductCatalogItem productCatalogItem,
                                       std::string purchaseInitiatedAnalyticsEventKey,
                                       std::string purchaseConfirmedAnalyticsEventKey,
                                       std::vector<WalletItem> walletItemsToAdd)
    : _productCatalogItem(std::move(productCatalogItem)),
      _purchaseInitiatedAnalyticsEventKey(std::move(purchaseInitiatedAnalyticsEventKey)),
      _purchaseConfirmedAnalyticsEventKey(std::move(purchaseConfirmedAnalyticsEventKey)),
      _walletItemsToAdd(std::move(walletItemsToAdd)) {}

std::shared_ptr<IAPCatalogItemInfo> IAPCatalogItemInfo::Read(const engine::assets::AssetReader& r,
                                                             const engine::ContentValue& map,
                                                             const std::string& field) {
    using engine::assets::Field;
    using engine::assets::Index;
    r.Map(map, field);
    // A new field has to be added to this list as well as read below.
    r.OnlyKeys(map,
               {"_productCatalogItem", "_purchaseInitiatedAnalyticsEventKey", "_purchaseConfirmedAnalyticsEventKey",
                "_walletItemsToAdd"},
               field);
    // Paths grow with the nesting, so an error names the exact place in the asset.
    const std::string itemField = Field(field, "_productCatalogItem");
    const engine::ContentValue& item = r.Map(r.Required(map, "_productCatalogItem", itemField), itemField);
    r.OnlyKeys(item, {"id", "type"}, itemField);
    platform::ProductCatalogItem catalogItem;
    catalogItem.id = r.Text(r.Required(item, "id", Field(itemField, "id")), Field(itemField, "id"));
    // The id is what the catalog indexes and what a purchase is started with, so an empty one is
    // refused even though the key is present.
    if (catalogItem.id.empty()) r.Fail(Field(itemField, "id"), "empty product id");
    // Without a type key the item keeps the default of platform::ProductCatalogItem.
    if (const engine::ContentValue* type = r.Optional(item, "type"))
        catalogItem.type = ReadType(r, *type, Field(itemField, "type"));

    // A missing analytics key and an empty one both end as an empty string.
    auto text = [&](const char* key) -> std::string {
        const engine::ContentValue* v = r.Optional(map, key);
        return v ? r.Text(*v, Field(field, key)) : std::string();
    };
    std::vector<WalletItem> wallet;
    if (const engine::ContentValue* list = r.Optional(map, "_walletItemsToAdd")) {
        const std::string listField = Field(field, "_walletItemsToAdd");
        r.List(*list, listField);
        for (std::size_t i = 0; i < list->items.size(); ++i) {
            const std::string at = Index(listField, i);
            const engine::ContentValue& w = r.Map(list->items[i], at);
            r.OnlyKeys(w, {"_itemId", "_productType", "_amountToAdd"}, at);
            // Each wallet key is optional: an item with only _itemId "bulbs" becomes one
            // Consumable, and a missing _itemId gives an empty id.
            const engine::ContentValue* id = r.Optional(w, "_itemId");
            const engine::ContentValue* type = r.Optional(w, "_productType");
            const engine::ContentValue* amount = r.Optional(w, "_amountToAdd");
            wallet.emplace_back(id ? r.Text(*id, Field(at, "_itemId")) : std::string(),
                                type ? ReadType(r, *type, Field(at, "_productType")) : platform::ProductType::Consumable,
                                amount ? ReadInt(r, *amount, Field(at, "_amountToAdd")) : 1);
        }
    }
    // The text calls read `map` and not the moved objects, so the order in which the arguments are
    // evaluated does not matter.
    return std::make_shared<IAPCatalogItemInfo>(std::move(catalogItem), text("_purchaseInitiatedAnalyticsEventKey"),
                                                 text("_purchaseConfirmedAnalyticsEventKey"), std::move(wallet));
}

// Callers asking for the same name share one object until the cache is cleared.
std::shared_ptr<IAPCatalogItemInfo> IAPCatalogItemInfo::LoadAsset(const std::string& name) {
    if (auto it = Cache().find(name); it != Cache().end()) return it->second;
    const std::string file = engine::assets::AssetFilePath(ASSET_FOLDER, name);
    engine::assets::AssetReader r(file);
    // The empty path marks the top level of the file.
    auto info = Read(r, r.Root(*engine::LoadContentFile(file)), "");
    // Stored only after Read has succeeded, so a malformed file leaves no entry and is read again
    // on the next request.
    Cache()[name] = info;
    return info;
}
