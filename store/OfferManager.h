#pragma once
// Decides at the end of each success screen whether one offer popup follows, and which: the
// remove-ads offer, the limited-time bundle, Lily's wardrobe gift for a rewarded ad, or the
// limited-time bulb offer. It also pays a small bulb gift on the success screen that follows
// an interstitial. A start-up component that survives scene changes.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "store/StoreGiftItem.h"

class OfferManager : public engine::Component {
    ZERBIN_COMPONENT(OfferManager)
public:
    static constexpr const char* KEY_REMOVEADSOFFERPOPUPSHOWED = "remove_ads_offer_popup_showed";
    static constexpr const char* KEY_LIMITEDTIMEADSPOPUPSHOWED = "limited_time_ads_popup_showed";
    static constexpr const char* KEY_LIMITEDTIMEBULBPOPUPSHOWED = "limited_time_bulb_popup_showed";
    static constexpr const char* KEY_LILYCUSTOMIZATIONOFFERSHOWED = "lily_customization_offer_showed";
    static constexpr int BUNDLE_OFFER_AFTER_POSITION = 50;
    static constexpr int BULB_OFFER_AFTER_POSITION = 20;
    static constexpr int BULB_OFFER_BELOW_BULBS = 30;

    void InterstitialAdDisplayed();
    void CoinGiftAfterInsterstitial();
    void SuccessSceneAnimationCompleted();
    void SuccessSceneDestroyed();

    static bool IsBulbOfferActive();
    static bool IsAdsOfferActive();
    bool IsThereUnsoldLilyCustomizationItem() const;
    // Whether position n is one of the Lily gift's positions (start s, every k after it).
    static bool IsLilyGiftPosition(int n, int s, int k);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::GameObject* Open(const std::string& templateName, const char* field);

    std::string _removeAdsPopup;
    std::string _limitedBundlePopup;
    std::string _limitedBulbPopup;
    std::string _lilyCustomizationGiftPopup;
    std::vector<StoreGiftItem> _giftItems;
    bool _intersitialDisplayed = false;
    bool _giveCoinGiftAfterInterstitial = false;
};
