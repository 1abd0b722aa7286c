/*
 * Chooses at most one offer popup when a success screen's animation completes, and pays the bulb
 * gift due after an interstitial. An ad sets two flags, one read by the popup choice and one by
 * the gift, so either can be used up without the other. The success screen reaches this component
 * through StoreShellHooks, attached in OnEnable and detached in OnDisable. Marks in the settings
 * store keep offers from repeating, and saved start times keep the two limited-time offers from
 * being started over each other.
 */
#include "store/OfferManager.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "platform/WallClock.h"
#include "services/ads/AdManager.h"
#include "services/remoteconfig/FirebaseRemoteConfigController.h"
#include "state/PlayerPrefsManager.h"
#include "store/OfferMarks.h"
#include "store/StoreShellHooks.h"
#include "store/StoreTime.h"

ZERBIN_REGISTER_COMPONENT(OfferManager)

using DoredUvuraz::TavioLibs::AdsManager::Core::AdManager;

void OfferManager::Awake() { engine::DontDestroyOnLoad(&GameObject()); }

void OfferManager::OnEnable() {
    AdManager::InterstitialAdDisplayed.Add([this] { InterstitialAdDisplayed(); }, this);
    // The hooks are optional: without them the manager still notes ads but hears nothing from
    // success screens.
    if (StoreShellHooks::AttachSuccessScreen)
        StoreShellHooks::AttachSuccessScreen(
            this, [this] { CoinGiftAfterInsterstitial(); }, [this] { SuccessSceneAnimationCompleted(); },
            [this] { SuccessSceneDestroyed(); });
}

void OfferManager::OnDisable() {
    // The callbacks capture this, so they are removed by owner before the component can go away.
    AdManager::InterstitialAdDisplayed.RemoveOwner(this);
    if (StoreShellHooks::DetachSuccessScreen) StoreShellHooks::DetachSuccessScreen(this);
}

void OfferManager::InterstitialAdDisplayed() {
    _intersitialDisplayed = true;
    _giveCoinGiftAfterInterstitial = true;
}

void OfferManager::CoinGiftAfterInsterstitial() {
    if (!_giveCoinGiftAfterInterstitial) return;
    // Cleared before paying, so a second call for the same ad adds nothing.
    _giveCoinGiftAfterInterstitial = false;
    const int amount = FirebaseRemoteConfigController::GetCoinGiftAfterInterstitial();
    if (amount > 0) PlayerPrefsManager::AddCoin(amount);
}

// Drops what is left of both flags, so an ad tied to this screen cannot bring a gift or an ad
// offer on a later one.
void OfferManager::SuccessSceneDestroyed() {
    _intersitialDisplayed = false;
    _giveCoinGiftAfterInterstitial = false;
}

bool OfferManager::IsBulbOfferActive() {
    PlayerPrefsManager::DateTime start{};
    // The start is judged only if one was saved; otherwise the && stops before the default value
    // is used.
    return PlayerPrefsManager::TryGetLimitedTimeBulbOfferStartTime(start) &&
           StoreTime::IsOfferRunning(start, platform::WallClock::Now());
}

bool OfferManager::IsAdsOfferActive() {
    PlayerPrefsManager::DateTime start{};
    return PlayerPrefsManager::TryGetLimitedTimeAdsOfferStartTime(start) &&
           StoreTime::IsOfferRunning(start, platform::WallClock::Now());
}

// An empty gift list counts as nothing left to give.
bool OfferManager::IsThereUnsoldLilyCustomizationItem() const {
    for (const StoreGiftItem& item : _giftItems)
        if (!item.IsBought(Characters::Lily)) return true;
    return false;
}

// An interval of 0 or below offers the gift only at the start position.
bool OfferManager::IsLilyGiftPosition(int n, int s, int k) {
    // With s = 10 and k = 5 the positions are 10, 15, 20 and so on: 15 gives 5 % 5 = 0, while 12
    // gives 2 % 5 = 2 and is refused. The k test below must precede the remainder, which would
    // divide by zero for k = 0.
    if (n < s) return false;
    if (k <= 0) return n == s;
    return (n - s) % k == 0;
}

engine::GameObject* OfferManager::Open(const std::string& templateName, const char* field) {
    if (templateName.empty()) {
        engine::Log::Error(std::string("OfferManager: ") + field + " is not set");
        return nullptr;
    }
    engine::Transform* canvas = StoreShellHooks::ScreenCanvas ? StoreShellHooks::ScreenCanvas() : nullptr;
    if (!canvas) {
        engine::Log::Warning("OfferManager: no screen canvas in the scene for an offer popup");
        return nullptr;
    }
    engine::GameObject* popup = engine::InstantiateTemplate(templateName, canvas);
    // Activated explicitly, so a template stored inactive still shows.
    if (popup) popup->SetActive(true);
    return popup;
}

// Tries the offers in a fixed order and returns after the first that qualifies. Each mark is saved
// before its popup is opened, so an interruption during opening cannot make the same offer appear
// twice.
void OfferManager::SuccessSceneAnimationCompleted() {
    const int n = PlayerPrefsManager::CurrentLevel();
    if (_intersitialDisplayed) {
        _intersitialDisplayed = false;
        if (!OfferMarks::Has(KEY_REMOVEADSOFFERPOPUPSHOWED)) {
            OfferMarks::Write(KEY_REMOVEADSOFFERPOPUPSHOWED);
            Open(_removeAdsPopup, "_removeAdsPopup");
            return;
        }
        // Needs a position above 50, so 51 is the first. If the bundle does not qualify either,
        // the choice goes on to the offers that need no ad.
        if (n > BUNDLE_OFFER_AFTER_POSITION && !OfferMarks::Has(KEY_LIMITEDTIMEADSPOPUPSHOWED) &&
            !IsBulbOfferActive()) {
            OfferMarks::Write(KEY_LIMITEDTIMEADSPOPUPSHOWED);
            Open(_limitedBundlePopup, "_limitedBundlePopup");
            return;
        }
    }
    const int s = FirebaseRemoteConfigController::GetLilyCustOfferStartLevel();
    const int k = FirebaseRemoteConfigController::GetLilyCustOfferInterval();
    // The mark carries the position, as in lily_customization_offer_showed_15, so the gift can
    // return at later positions but not again at the same one.
    const std::string lilyMark = std::string(KEY_LILYCUSTOMIZATIONOFFERSHOWED) + "_" + std::to_string(n);
    if (IsLilyGiftPosition(n, s, k) && IsThereUnsoldLilyCustomizationItem() && !OfferMarks::Has(lilyMark)) {
        OfferMarks::Write(lilyMark);
        Open(_lilyCustomizationGiftPopup, "_lilyCustomizationGiftPopup");
        return;
    }
    // Position 21 with 29 bulbs qualifies; position 20, or a balance of 30, does not. A running
    // bundle offer holds this one back without using up its mark.
    if (n > BULB_OFFER_AFTER_POSITION && PlayerPrefsManager::CoinCount() < BULB_OFFER_BELOW_BULBS &&
        !OfferMarks::Has(KEY_LIMITEDTIMEBULBPOPUPSHOWED) && !IsAdsOfferActive()) {
        OfferMarks::Write(KEY_LIMITEDTIMEBULBPOPUPSHOWED);
        Open(_limitedBulbPopup, "_limitedBulbPopup");
    }
}

void OfferManager::Fields(engine::FieldVisitor& f) {
    f("_removeAdsPopup", _removeAdsPopup);
    f("_limitedBundlePopup", _limitedBundlePopup);
    f("_limitedBulbPopup", _limitedBulbPopup);
    f("_lilyCustomizationGiftPopup", _lilyCustomizationGiftPopup);
    f("_giftItems", _giftItems);
}
