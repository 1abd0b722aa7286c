/*
 * Runs the remove-ads popup and the popup that gives Lily a wardrobe item for a rewarded ad. Both
 * register and take their layer in Awake, then play Lily's animation in Start. The gift popup has
 * two stages: ButtonOpen shows the ad, and a rewarded result leads to ActivatePopup2, which picks
 * an item, marks it bought and swaps the panels.
 */
#include "store/OfferPopups.h"

#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "services/ads/AdManager.h"
#include "store/StoreAnim.h"
#include "store/StoreShellHooks.h"

ZERBIN_REGISTER_COMPONENT(RemoveAdsOfferPopup)
ZERBIN_REGISTER_COMPONENT(LilyCustomizationGiftOfferPopup)
ZERBIN_ENGINE_SYSTEM(RemoveAdsOfferPopup, RemoveAdsOfferPopup::ResetStatics, RemoveAdsOfferPopup::ResetStatics)
ZERBIN_ENGINE_SYSTEM(LilyCustomizationGiftOfferPopup, LilyCustomizationGiftOfferPopup::ResetStatics,
                     LilyCustomizationGiftOfferPopup::ResetStatics)

using DoredUvuraz::TavioLibs::AdsManager::Core::AdManager;

void RemoveAdsOfferPopup::Awake() {
    if (!Register()) return;
    PutOnLayer(_canvasPopup, "Front2");
}

void RemoveAdsOfferPopup::Start() { PlayStoreAnim(_lilyAnimController, _lilyRAC, "lily_no_ads_anim"); }

void RemoveAdsOfferPopup::Fields(engine::FieldVisitor& f) {
    f("_canvasPopup", _canvasPopup);
    f("_lilyAnimController", _lilyAnimController);
    f("_lilyRAC", _lilyRAC);
}

void RemoveAdsOfferPopup::Methods(engine::MethodVisitor& m) { m("Close", [] { Close(); }); }

void LilyCustomizationGiftOfferPopup::Awake() {
    if (!Register()) return;
    PutOnLayer(_canvasPopup, "Front2");
}

void LilyCustomizationGiftOfferPopup::Start() {
    PlayStoreAnim(_lilyAnimController, _lilyRAC, "lily_special_offer_anim");
}

void LilyCustomizationGiftOfferPopup::ButtonOpen() {
    // The ad can outlast the popup, so the callback holds a Ref and looks the popup up again
    // instead of capturing this.
    engine::Ref<LilyCustomizationGiftOfferPopup> self(this);
    AdManager::ShowRewardedAd([self](AdManager::RewardedAdResult result) {
        // Any other result leaves the first panel open and gives nothing.
        if (result != AdManager::RewardedAdResult::Rewarded) return;
        if (LilyCustomizationGiftOfferPopup* popup = self.Get()) popup->ActivatePopup2();
    });
}

// Returns the first index present in both lists whose item Lily lacks: with three pairs and the
// first two bought, it is 2. The lists are matched by index, so they must keep the same order. The
// result is 0 when no such item exists, even for empty lists.
int LilyCustomizationGiftOfferPopup::ChooseGift() const {
    for (std::size_t i = 0; i < _gifts.size() && i < _giftItems.size(); ++i)
        if (!_giftItems[i].IsBought(Characters::Lily)) return static_cast<int>(i);
    return 0;
}

void LilyCustomizationGiftOfferPopup::ActivatePopup2() {
    // Hides all the gift pictures first, so only the chosen one can show whatever was active
    // before.
    for (const auto& gift : _gifts)
        if (gift) gift->SetActive(false);
    const int i = ChooseGift();
    // The bounds are checked because ChooseGift answers 0 for empty lists too.
    if (i < static_cast<int>(_gifts.size()) && _gifts[i]) _gifts[i]->SetActive(true);
    if (i < static_cast<int>(_giftItems.size())) _giftItems[i].Buy(Characters::Lily);
    if (_popup1) _popup1->SetActive(false);
    if (_popup2) _popup2->SetActive(true);
    PlayStoreAnim(_lilyAnimController, _lilyRAC, "lily_pop_up_happy");
}

void LilyCustomizationGiftOfferPopup::ButtonWearThis() {
    // Without the hook the button does nothing.
    if (StoreShellHooks::LoadMainSceneShowCustomizationScreen) StoreShellHooks::LoadMainSceneShowCustomizationScreen();
}

void LilyCustomizationGiftOfferPopup::Fields(engine::FieldVisitor& f) {
    f("_canvasPopup", _canvasPopup);
    f("_lilyAnimController", _lilyAnimController);
    f("_lilyRAC", _lilyRAC);
    f("_popup1", _popup1);
    f("_popup2", _popup2);
    f("_gifts", _gifts);
    f("_giftItems", _giftItems);
}

void LilyCustomizationGiftOfferPopup::Methods(engine::MethodVisitor& m) {
    m("ButtonOpen", [this] { ButtonOpen(); });
    m("ButtonWearThis", [this] { ButtonWearThis(); });
    m("Close", [] { Close(); });
}
