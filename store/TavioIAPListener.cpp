/*
 * Listens for purchase events while enabled and, for a confirmed product, finds its row in a fixed
 * table and applies the row's effects one by one through PlayerPrefsManager. Only a confirmed
 * purchase changes anything; the failure, wallet and restore handlers do nothing. Analytics is
 * sent after the goods are granted and does not depend on a row being found.
 */
#include "store/TavioIAPListener.h"

#include <string_view>
#include <vector>

#include "engine/Registry.h"
#include "services/analytics/FirebaseEventController.h"
#include "services/remoteconfig/FirebaseRemoteConfigController.h"
#include "state/PlayerPrefsManager.h"
#include "store/IAPButtonHandler.h"
#include "store/IAPManager.h"

ZERBIN_REGISTER_COMPONENT(TavioIAPListener)

namespace {

using RC = FirebaseRemoteConfigController;

// One effect of a grant: a remote amount of bulbs or gems, a fixed amount, ad removal or VIP.
struct Grant {
    // RemoteBulbs and RemoteGems take their number from remoteAmount, Bulbs and Gems from amount;
    // RemoveAds and VIP use neither.
    enum class Kind { RemoteBulbs, RemoteGems, Bulbs, Gems, RemoveAds, VIP };
    Kind kind;
    // Must be set for the two remote kinds, because Apply calls it without a test.
    int (*remoteAmount)() = nullptr;
    int amount = 0;
};

Grant RemoteBulbs(int (*getter)()) { return {Grant::Kind::RemoteBulbs, getter}; }
Grant RemoteGems(int (*getter)()) { return {Grant::Kind::RemoteGems, getter}; }
Grant Bulbs(int amount) { return {Grant::Kind::Bulbs, nullptr, amount}; }
Grant Gems(int amount) { return {Grant::Kind::Gems, nullptr, amount}; }
const Grant REMOVE_ADS{Grant::Kind::RemoveAds};
const Grant VIP{Grant::Kind::VIP};

struct GrantRow {
    // A view that owns no text; the table fills it with string literals, which live as long as the
    // program.
    std::string_view suffix;
    std::vector<Grant> effects;
};

// What each product grants, effect by effect in order.
const std::vector<GrantRow>& GrantTable() {
    // Built once, on the first call. It stores the getters and not their results, so a
    // configuration value that changes later still counts at the next grant. For example, "vip"
    // sets VIP, removes ads, then adds 100 bulbs and 2 gems.
    static const std::vector<GrantRow> table = {
        {"pack1", {RemoteBulbs(RC::GetShopPack1BulbAmount)}},
        {"pack2", {RemoteBulbs(RC::GetShopPack2BulbAmount)}},
        {"pack3", {RemoteBulbs(RC::GetShopPack3BulbAmount)}},
        {"pack4", {RemoteBulbs(RC::GetShopPack4BulbAmount)}},
        {"pack5", {Bulbs(500)}},
        {"pack10", {RemoteBulbs(RC::GetShopStarterPackBulbAmount), RemoteGems(RC::GetShopStarterPackGemAmount), REMOVE_ADS}},
        {"pack11", {RemoteBulbs(RC::GetShopZerbPackBulbAmount), RemoteGems(RC::GetShopZerbPackGemAmount)}},
        {"pack12", {RemoteBulbs(RC::GetShopSupremePackBulbAmount), RemoteGems(RC::GetShopSupremePackGemAmount), REMOVE_ADS}},
        {"pack13", {RemoteBulbs(RC::GetShopGeniusPackBulbAmount), RemoteGems(RC::GetShopGeniusPackGemAmount)}},
        {"pack21", {RemoteGems(RC::GetShopPack21GemAmount)}},
        {"pack22", {RemoteGems(RC::GetShopPack22GemAmount)}},
        {"pack23", {RemoteGems(RC::GetShopPack23GemAmount)}},
        {"vip", {VIP, REMOVE_ADS, Bulbs(100), Gems(2)}},
        {"removeads", {REMOVE_ADS}},
        {"removeadsoffer", {REMOVE_ADS}},
        {"removeadsdiscountoffer", {REMOVE_ADS, Bulbs(100)}},
    };
    return table;
}

// Each effect is saved and announced by the saved-state manager before the next one. A
// remote amount that is not above 0 grants nothing for its part of the pack.
void Apply(const Grant& grant) {
    switch (grant.kind) {
        case Grant::Kind::RemoteBulbs:
            // The getter is called once, so the amount tested is the amount added. If it gives 0,
            // the other effects of the row still apply.
            if (int amount = grant.remoteAmount(); amount > 0) PlayerPrefsManager::AddCoin(amount);
            break;
        case Grant::Kind::RemoteGems:
            if (int amount = grant.remoteAmount(); amount > 0) PlayerPrefsManager::AddGem(amount);
            break;
        case Grant::Kind::Bulbs: PlayerPrefsManager::AddCoin(grant.amount); break;
        case Grant::Kind::Gems: PlayerPrefsManager::AddGem(grant.amount); break;
        case Grant::Kind::RemoveAds: PlayerPrefsManager::RemoveAds(); break;
        case Grant::Kind::VIP: PlayerPrefsManager::SetIsVIP(true); break;
    }
}

}  // namespace

void TavioIAPListener::OnEnable() {
    // Each handler is filed under this as owner so that OnDisable can remove it; the lambdas hold
    // a bare pointer to this listener and must not outlive it.
    IAPManager::PurchaseConfirmed.Add([this](const platform::Product& p) { OnPurchaseConfirmed(p); }, this);
    IAPManager::PurchaseFailed.Add(
        [this](const platform::Product& p, platform::PurchaseFailureReason r) { OnPurchaseFailed(p, r); }, this);
    IAPManager::WalletUpdateFailed.Add([this](const platform::Product& p) { OnWalletUpdateFailed(p); }, this);
    IAPButtonHandler::RestorePurchaseButtonTapped.Add([this] { OnRestorePurchaseButtonTapped(); }, this);
}

void TavioIAPListener::OnDisable() {
    IAPManager::PurchaseConfirmed.RemoveOwner(this);
    IAPManager::PurchaseFailed.RemoveOwner(this);
    IAPManager::WalletUpdateFailed.RemoveOwner(this);
    IAPButtonHandler::RestorePurchaseButtonTapped.RemoveOwner(this);
}

std::string TavioIAPListener::ProductSuffix(const std::string& productId) {
    // "a.b.pack10" gives "pack10"; an id that ends in a dot gives an empty text.
    const std::size_t dot = productId.rfind('.');
    return dot == std::string::npos ? productId : productId.substr(dot + 1);
}

void TavioIAPListener::OnPurchaseConfirmed(const platform::Product& product) {
    const std::string& id = product.Definition.Id;
    for (const GrantRow& row : GrantTable()) {
        // Compares the whole id, prefix included, so "pack1" does not also match a purchase of
        // "pack10".
        if (id != PRODUCT_ID_PREFIX + std::string(row.suffix)) continue;
        for (const Grant& grant : row.effects) Apply(grant);
        // At most one row is applied for each confirmation. Nothing here remembers earlier
        // confirmations, so a second call with the same product grants it again.
        break;
    }
    // An id outside the table is reported too, under the text after its last dot.
    const std::string suffix = ProductSuffix(id);
    // The purchase goes out twice: as an event named after the product, such as "c_IAP_pack10",
    // and as the common "c_iap" event with "pack10" in its package parameter.
    FirebaseEventController::SendFirebaseEvent("c_IAP_" + suffix);
    FirebaseEventController::SendFirebaseEvent("c_iap", {FirebaseEventController::Parameter("package", suffix)});
}

void TavioIAPListener::OnPurchaseFailed(const platform::Product&, platform::PurchaseFailureReason) {}
void TavioIAPListener::OnWalletUpdateFailed(const platform::Product&) {}
void TavioIAPListener::OnRestorePurchaseButtonTapped() {}
