/*
 * Runs the store screen, from registering as the one live store to closing and destroying it. On
 * enable it subscribes to ad removal and VIP changes, then fills sale badges and pack amounts from
 * the remote configuration; the texts are not refreshed again until the next enable. Ad removal or
 * VIP status the player already has is handled in Awake and Start, a change while the store is
 * enabled by the event handlers, and both routes end in the same swap or hide. Closing lowers
 * IsOpen and tells listeners before the object goes.
 */
#include "store/Shop.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "services/remoteconfig/FirebaseRemoteConfigController.h"
#include "state/PlayerPrefsManager.h"
#include "store/StoreShellHooks.h"

ZERBIN_REGISTER_COMPONENT(Shop)
ZERBIN_ENGINE_SYSTEM(Shop, Shop::ResetStatics, Shop::ResetStatics)

using Remote = FirebaseRemoteConfigController;

namespace {
// Sets both states outright instead of toggling, so a repeated call changes nothing. Either object
// may be unset; the other is still switched.
void ReplaceWith(const engine::Ref<engine::GameObject>& a, const engine::Ref<engine::GameObject>& b) {
    if (a) a->SetActive(false);
    if (b) b->SetActive(true);
}

void ShowSale(const engine::Ref<engine::GameObject>& badge, const engine::Ref<engine::TextLabel>& text, int percent) {
    // Zero or less touches neither badge nor text, so a pack without a sale keeps the look its
    // template gave it; 20 shows the badge with "+20%".
    if (percent <= 0) return;
    if (badge) badge->SetActive(true);
    if (text) text->SetText("+" + std::to_string(percent) + "%");
}

// Has no lower limit, unlike ShowSale: an amount of 0 is written as "x0".
void ShowAmount(const engine::Ref<engine::TextLabel>& text, int amount) {
    if (text) text->SetText("x" + std::to_string(amount));
}
}  // namespace

// The statics outlive any one screen, so they are cleared by hand. Clearing the event also drops
// subscribers that never removed themselves.
void Shop::ResetStatics() {
    Instance.Reset();
    IsOpen = false;
    ShopClosedEvent.Clear();
}

void Shop::Awake() {
    // A second copy leaves before it touches Instance or IsOpen, so the live store keeps its
    // registration.
    if (Instance && Instance.Get() != this) {
        engine::Destroy(GameObject());
        return;
    }
    Instance = this;
    IsOpen = true;
    // The event subscribed in OnEnable only covers a removal that happens from then on; one from
    // before this screen existed is picked up here.
    if (PlayerPrefsManager::IsAdsRemoved()) ReplaceWith(_removeAdsPack, _geniusPack);
}

void Shop::OnEnable() {
    // Both handlers capture this and are filed under it as owner, the key OnDisable uses to remove
    // them.
    PlayerPrefsManager::AdsRemovedEvent.Add([this] { ReplaceRemoveAdsOfferWithGeniusPack(); }, this);
    PlayerPrefsManager::VIPSubscribedEvent.Add([this] { DisableVIPButton(); }, this);
    // Calling an empty std::function throws, so the hook is tested first.
    if (StoreShellHooks::DisableLevelImage) StoreShellHooks::DisableLevelImage();

    ShowSale(_starterPackSale, _starterPackSaleText, Remote::GetShopStarterPackSalePercent());
    ShowSale(_zerbPackSale, _zerbPackSaleText, Remote::GetShopZerbPackSalePercent());
    ShowSale(_supremePackSale, _supremePackSaleText, Remote::GetShopSupremePackSalePercent());
    ShowSale(_geniusPackSale, _geniusPackSaleText, Remote::GetShopGeniusPackSalePercent());
    ShowSale(_pack1Sale, _pack1SaleText, Remote::GetShopPack1SalePercent());
    ShowSale(_pack2Sale, _pack2SaleText, Remote::GetShopPack2SalePercent());
    ShowSale(_pack3Sale, _pack3SaleText, Remote::GetShopPack3SalePercent());
    ShowSale(_pack4Sale, _pack4SaleText, Remote::GetShopPack4SalePercent());
    ShowSale(_pack21Sale, _pack21SaleText, Remote::GetShopPack21SalePercent());
    ShowSale(_pack22Sale, _pack22SaleText, Remote::GetShopPack22SalePercent());
    ShowSale(_pack23Sale, _pack23SaleText, Remote::GetShopPack23SalePercent());

    // TavioIAPListener calls these same getters when it grants a pack. A pack must use one getter
    // in both places, or the text and the goods differ.
    ShowAmount(_starterPackBulbText, Remote::GetShopStarterPackBulbAmount());
    ShowAmount(_starterPackGemText, Remote::GetShopStarterPackGemAmount());
    ShowAmount(_zerbPackBulbText, Remote::GetShopZerbPackBulbAmount());
    ShowAmount(_zerbPackGemText, Remote::GetShopZerbPackGemAmount());
    ShowAmount(_supremePackBulbText, Remote::GetShopSupremePackBulbAmount());
    ShowAmount(_supremePackGemText, Remote::GetShopSupremePackGemAmount());
    ShowAmount(_geniusPackBulbText, Remote::GetShopGeniusPackBulbAmount());
    ShowAmount(_geniusPackGemText, Remote::GetShopGeniusPackGemAmount());
    ShowAmount(_pack1BulbText, Remote::GetShopPack1BulbAmount());
    ShowAmount(_pack2BulbText, Remote::GetShopPack2BulbAmount());
    ShowAmount(_pack3BulbText, Remote::GetShopPack3BulbAmount());
    ShowAmount(_pack4BulbText, Remote::GetShopPack4BulbAmount());
    ShowAmount(_pack21GemText, Remote::GetShopPack21GemAmount());
    ShowAmount(_pack22GemText, Remote::GetShopPack22GemAmount());
    ShowAmount(_pack23GemText, Remote::GetShopPack23GemAmount());
}

void Shop::Start() {
    // Covers a subscription that began before this screen; a later one arrives through
    // VIPSubscribedEvent.
    if (PlayerPrefsManager::IsVIP()) DisableVIPButton();
}

// Without this the events would keep lambdas that point to a store already disabled or destroyed.
void Shop::OnDisable() {
    PlayerPrefsManager::AdsRemovedEvent.RemoveOwner(this);
    PlayerPrefsManager::VIPSubscribedEvent.RemoveOwner(this);
}

engine::GameObject* Shop::ButtonVIP() {
    if (_VIPPopupPrefab.empty()) {
        engine::Log::Error("Shop: _VIPPopupPrefab is not set");
        return nullptr;
    }
    // The popup is made under the store's own transform. The result can be null, as it is for an
    // unset template name, so callers must test it.
    engine::GameObject* popup = engine::InstantiateTemplate(_VIPPopupPrefab, &Transform());
    if (popup) popup->SetActive(true);
    return popup;
}

void Shop::ButtonClose() {
    // Listeners already read IsOpen as false, yet the store object still exists while they run;
    // both depend on this order.
    IsOpen = false;
    ShopClosedEvent.Invoke();
    engine::Destroy(GameObject());
}

void Shop::ReplaceRemoveAdsOfferWithGeniusPack() { ReplaceWith(_removeAdsPack, _geniusPack); }

void Shop::DisableVIPButton() {
    if (_VIPPack) _VIPPack->SetActive(false);
}

// Exposes the fields by name. The code above tests each object and label before use, so one left
// unset is skipped, while an empty _VIPPopupPrefab is logged when the VIP button is pressed.
void Shop::Fields(engine::FieldVisitor& f) {
    f("_VIPPopupPrefab", _VIPPopupPrefab);
    f("_VIPPack", _VIPPack);
    f("_removeAdsPack", _removeAdsPack);
    f("_geniusPack", _geniusPack);
    f("_restoreButton", _restoreButton);
    f("_starterPackSale", _starterPackSale);
    f("_starterPackSaleText", _starterPackSaleText);
    f("_starterPackBulbText", _starterPackBulbText);
    f("_starterPackGemText", _starterPackGemText);
    f("_zerbPackSale", _zerbPackSale);
    f("_zerbPackSaleText", _zerbPackSaleText);
    f("_zerbPackBulbText", _zerbPackBulbText);
    f("_zerbPackGemText", _zerbPackGemText);
    f("_supremePackSale", _supremePackSale);
    f("_supremePackSaleText", _supremePackSaleText);
    f("_supremePackBulbText", _supremePackBulbText);
    f("_supremePackGemText", _supremePackGemText);
    f("_geniusPackSale", _geniusPackSale);
    f("_geniusPackSaleText", _geniusPackSaleText);
    f("_geniusPackBulbText", _geniusPackBulbText);
    f("_geniusPackGemText", _geniusPackGemText);
    f("_pack1Sale", _pack1Sale);
    f("_pack1SaleText", _pack1SaleText);
    f("_pack1BulbText", _pack1BulbText);
    f("_pack2Sale", _pack2Sale);
    f("_pack2SaleText", _pack2SaleText);
    f("_pack2BulbText", _pack2BulbText);
    f("_pack3Sale", _pack3Sale);
    f("_pack3SaleText", _pack3SaleText);
    f("_pack3BulbText", _pack3BulbText);
    f("_pack4Sale", _pack4Sale);
    f("_pack4SaleText", _pack4SaleText);
    f("_pack4BulbText", _pack4BulbText);
    f("_pack21Sale", _pack21Sale);
    f("_pack21SaleText", _pack21SaleText);
    f("_pack21GemText", _pack21GemText);
    f("_pack22Sale", _pack22Sale);
    f("_pack22SaleText", _pack22SaleText);
    f("_pack22GemText", _pack22GemText);
    f("_pack23Sale", _pack23Sale);
    f("_pack23SaleText", _pack23SaleText);
    f("_pack23GemText", _pack23GemText);
}

void Shop::Methods(engine::MethodVisitor& m) {
    // ButtonVIP returns the popup, but a call through this table drops it.
    m("ButtonVIP", [this] { ButtonVIP(); });
    m("ButtonMoreOffers", [this] { ButtonMoreOffers(); });
    m("ButtonClose", [this] { ButtonClose(); });
}
