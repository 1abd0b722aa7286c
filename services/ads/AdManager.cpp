/*
 * Passes the game's static ad calls through one live component to a primary ad network, and on to
 * a backfill network when the primary cannot serve. Awake makes the component current and
 * subscribes to the networks' events, so it has to run before Init, which stores the game's
 * callbacks and starts the networks. Show requests travel as chained callbacks that end in one
 * answer, with a pending flag per kind holding off a second request. Banners work through static
 * flags instead: ShowBanner records the wish, and the networks' load events can fulfil it later.
 */
#include "services/ads/AdManager.h"

#include <exception>
#include <memory>
#include <utility>

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "services/ads/AdMobManager.h"
#include "services/ads/AmazonAdManager.h"
#include "services/ads/MaxAdManager.h"

namespace DoredUvuraz::TavioLibs::AdsManager::Core {

using platform::AdMobPosition;
using platform::MaxBannerPosition;

ZERBIN_REGISTER_COMPONENT(AdManager)

AdManager::AdManager()
    : _maxBannerPosDict{{BannerPosition::TopLeft, MaxBannerPosition::TopLeft},
                        {BannerPosition::TopCenter, MaxBannerPosition::TopCenter},
                        {BannerPosition::TopRight, MaxBannerPosition::TopRight},
                        {BannerPosition::Centered, MaxBannerPosition::Centered},
                        {BannerPosition::CenterLeft, MaxBannerPosition::CenterLeft},
                        {BannerPosition::CenterRight, MaxBannerPosition::CenterRight},
                        {BannerPosition::BottomLeft, MaxBannerPosition::BottomLeft},
                        {BannerPosition::BottomCenter, MaxBannerPosition::BottomCenter},
                        {BannerPosition::BottomRight, MaxBannerPosition::BottomRight}},
      _adMobBannerPosDict{{BannerPosition::TopLeft, AdMobPosition::TopLeft},
                          {BannerPosition::TopCenter, AdMobPosition::Top},
                          {BannerPosition::TopRight, AdMobPosition::TopRight},
                          {BannerPosition::Centered, AdMobPosition::Center},
                          {BannerPosition::CenterLeft, AdMobPosition::Center},
                          {BannerPosition::CenterRight, AdMobPosition::Center},
                          {BannerPosition::BottomLeft, AdMobPosition::BottomLeft},
                          {BannerPosition::BottomCenter, AdMobPosition::Bottom},
                          {BannerPosition::BottomRight, AdMobPosition::BottomRight}} {}

// Visits only the component links and backfill switches; the gates, pending flags and interval
// time are run-time state and are left out.
void AdManager::Fields(engine::FieldVisitor& f) {
    f("_maxAdManager", _maxAdManager);
    f("_adMobManager", _adMobManager);
    f("_amazonAdManager", _amazonAdManager);
    f("_useInterstitialBackfill", _useInterstitialBackfill);
    f("_use2NdRewardedBackfill", _use2NdRewardedBackfill);
}

void AdManager::Awake() {
    // A second AdManager removes its whole game object and returns before subscribing, so network
    // events are not handled twice.
    if (s_instance && s_instance.Get() != this) {
        engine::Destroy(&GameObject());
        return;
    }
    s_instance = this;
    engine::DontDestroyOnLoad(&GameObject());

    // Each subscription names this component as its owner, which is the key OnDestroy uses to
    // remove it again.
    if (MaxAdManager* max = _maxAdManager.Get()) {
        max->Initialized.Add([this] { OnMaxAdInitialized(); }, this);
        max->AdRevenuePaid.Add(
            [this](const std::string& id, const platform::MaxAdInfo& info) { OnMaxAdRevenuePaid(id, info); }, this);
        max->BannerAdLoaded.Add([this] { OnMaxBannerAdLoaded(); }, this);
        max->BannerAdShown.Add(
            [this] {
                // The backfill banner is hidden before listeners hear of the new one, so they do
                // not react while both are up.
                OnMaxBannerAdShown();
                BannerAdShown.Invoke();
            },
            this);
        max->BannerAdClicked.Add([] { BannerAdClicked.Invoke(); }, this);
        // This event is static and does not belong to the linked component, so the subscription
        // would stay behind if OnDestroy did not remove it.
        platform::MaxSdkCallbacks::Interstitial::OnAdDisplayedEvent.Add(
            [this](const std::string&, const platform::MaxAdInfo&) { OnInterstitialAdDisplayed(); }, this);
    }
    if (AdMobManager* adMob = _adMobManager.Get()) {
        adMob->Initialized.Add([this] { OnAdMobInitialized(); }, this);
        adMob->BannerViewLoaded.Add([this] { OnAdMobBannerAdLoaded(); }, this);
        adMob->BannerViewShown.Add([] { BannerAdShown.Invoke(); }, this);
        adMob->BannerViewClicked.Add([] { BannerAdClicked.Invoke(); }, this);
    }
}

// The handlers capture a raw pointer to this component; any left subscribed would call into a
// destroyed object.
void AdManager::OnDestroy() {
    if (MaxAdManager* max = _maxAdManager.Get()) {
        max->Initialized.RemoveOwner(this);
        max->AdRevenuePaid.RemoveOwner(this);
        max->BannerAdLoaded.RemoveOwner(this);
        max->BannerAdShown.RemoveOwner(this);
        max->BannerAdClicked.RemoveOwner(this);
    }
    platform::MaxSdkCallbacks::Interstitial::OnAdDisplayedEvent.RemoveOwner(this);
    if (AdMobManager* adMob = _adMobManager.Get()) {
        adMob->Initialized.RemoveOwner(this);
        adMob->BannerViewLoaded.RemoveOwner(this);
        adMob->BannerViewShown.RemoveOwner(this);
        adMob->BannerViewClicked.RemoveOwner(this);
    }
}

// Statics outlive any single component, so without this a new runtime would start with old banner
// flags and old listeners.
void AdManager::ResetStatics() {
    s_instance = nullptr;
    s_isBannerViewVisible = false;
    s_shouldDisplayBannerView = false;
    BannerAdShown.Clear();
    BannerAdHidden.Clear();
    BannerAdClicked.Clear();
    InterstitialAdDisplayed.Clear();
}

// ---- Start -------------------------------------------------------------------------------

void AdManager::Init(BannerPosition bannerPosition, BoolGetter shouldLoadBannerViewGetter,
                     BoolGetter shouldShowBannerViewGetter, BoolGetter shouldLoadInterstitialGetter,
                     BoolGetter shouldShowInterstitialGetter, IntGetter interstitialShowIntervalGetter,
                     BoolAction audioMuteStateSetter) {
    // Without a live instance the passed functions are dropped, not kept for later, so Init has to
    // follow Awake.
    AdManager* self = s_instance.Get();
    if (!self) {
        engine::Log::Error("AdManager --> Init() --> There is no AdManager to initialize!");
        return;
    }
    self->_shouldLoadBannerViewGetter = std::move(shouldLoadBannerViewGetter);
    self->_shouldShowBannerViewGetter = std::move(shouldShowBannerViewGetter);
    self->_shouldLoadInterstitialGetter = std::move(shouldLoadInterstitialGetter);
    self->_shouldShowInterstitialGetter = std::move(shouldShowInterstitialGetter);
    self->_interstitialShowIntervalGetter = std::move(interstitialShowIntervalGetter);
    self->_audioMuteStateSetter = std::move(audioMuteStateSetter);

    // Each load gate is evaluated once and its answer shared, so both networks start with the same
    // setup.
    const bool loadBanner = self->GateOpen(self->_shouldLoadBannerViewGetter);
    const bool loadInterstitial = self->GateOpen(self->_shouldLoadInterstitialGetter);
    // at() throws for a position missing from the table; both tables cover all nine. CenterLeft
    // and CenterRight both become Center for this network.
    if (AdMobManager* adMob = self->_adMobManager.Get())
        adMob->Init(self->_adMobBannerPosDict.at(bannerPosition), loadBanner, loadInterstitial);
    if (MaxAdManager* max = self->_maxAdManager.Get())
        max->Init(self->_maxBannerPosDict.at(bannerPosition), loadBanner, loadInterstitial,
                  self->_audioMuteStateSetter);
}

// The bidder starts only after the primary network reports itself initialised, and it is handed
// that network's component. The load gates are asked again at this moment.
void AdManager::OnMaxAdInitialized() {
    AmazonAdManager* amazon = _amazonAdManager.Get();
    if (!amazon) return;
    amazon->Init(GateOpen(_shouldLoadBannerViewGetter), GateOpen(_shouldLoadInterstitialGetter), _maxAdManager.Get());
}

// ---- Interstitials ------------------------------------------------------------------------

bool AdManager::ShouldShowInterstitial() {
    AdManager* self = s_instance.Get();
    if (!self) return false;
    // An empty getter does not block: only a getter that is set and answers false closes the gate.
    if (self->_shouldLoadInterstitialGetter && !self->_shouldLoadInterstitialGetter()) return false;
    if (self->_shouldShowInterstitialGetter && !self->_shouldShowInterstitialGetter()) return false;
    // No interval getter, or an interval of 0, means there is no minimum wait.
    if (!self->_interstitialShowIntervalGetter || self->_interstitialShowIntervalGetter() == 0) return true;
    // Zero stands for "none displayed yet", so the first interstitial does not wait.
    if (self->_lastInterstitialShownTime == 0) return true;
    const float elapsed = static_cast<float>(engine::Time::realtimeSinceStartup) - self->_lastInterstitialShownTime;
    // With an interval of 30 and the last display at 100 s, a call at 125 s gives 25 and is
    // refused, while one at 130 s gives 30 and passes.
    return elapsed >= static_cast<float>(self->_interstitialShowIntervalGetter());
}

// The interval counts from the moment an ad is displayed, so a request that fails to show anything
// does not restart the wait.
void AdManager::OnInterstitialAdDisplayed() {
    _lastInterstitialShownTime = static_cast<float>(engine::Time::realtimeSinceStartup);
    InterstitialAdDisplayed.Invoke();
}

void AdManager::ShowInterstitial(InterstitialCallback interstitialCallback) {
    // Wrapping the callback lets every path below answer without checking for an empty one.
    auto answer = [callback = std::move(interstitialCallback)](bool shown) {
        if (callback) callback(shown);
    };
    AdManager* self = s_instance.Get();
    // A second request while one waits for its ad is answered at once; the first keeps its own.
    if (!self || self->_interstitialRequestPending || !ShouldShowInterstitial()) {
        answer(false);
        return;
    }
    MaxAdManager* max = self->_maxAdManager.Get();
    if (!max) {
        answer(false);
        return;
    }
    // Set before the network is called, because its callback may run at once and has to find the
    // flag to clear.
    self->_interstitialRequestPending = true;
    engine::Ref<AdManager> ref(self);
    // The flag is cleared before the caller is answered, so a callback may ask for the next
    // interstitial straight away. The reference is looked up again because the component may be
    // gone by then; the caller still gets an answer.
    auto finish = [ref, answer](bool shown) {
        if (AdManager* facade = ref.Get()) facade->_interstitialRequestPending = false;
        answer(shown);
    };
    max->ShowInterstitial([ref, finish](bool shown) {
        AdManager* facade = ref.Get();
        // A shown ad ends the request. A failed one ends it too when the component is gone,
        // backfill is switched off or there is no backfill network; otherwise the second network's
        // result becomes the answer.
        if (shown || !facade || !facade->_useInterstitialBackfill || !facade->_adMobManager) {
            finish(shown);
            return;
        }
        facade->_adMobManager->ShowInterstitial(finish);
    });
}

// The callback shares ownership of the completion source, which keeps it alive until the answer
// comes. A request refused at once returns a task that is already complete.
engine::Task<bool> AdManager::ShowInterstitialAsync() {
    auto source = std::make_shared<engine::TaskCompletionSource<bool>>();
    ShowInterstitial([source](bool shown) { source->TrySetResult(shown); });
    return source->GetTask();
}

// The pending flag is not looked at, so ShowInterstitial can still answer false after this returns
// true, if an earlier request is waiting.
bool AdManager::ReadyToShowInterstitial() {
    AdManager* self = s_instance.Get();
    if (!self || !ShouldShowInterstitial()) return false;
    if (self->_maxAdManager && self->_maxAdManager->IsInterstitialReady()) return true;
    return self->_useInterstitialBackfill && self->_adMobManager && self->_adMobManager->IsInterstitialReady();
}

// ---- Rewarded -----------------------------------------------------------------------------

void AdManager::ShowRewardedAd(RewardedCallback onComplete) {
    auto answer = [callback = std::move(onComplete)](RewardedAdResult result) {
        if (callback) callback(result);
    };
    AdManager* self = s_instance.Get();
    if (!self) {
        answer(RewardedAdResult::NotInitialized);
        return;
    }
    if (self->_rewardedRequestPending) {  // the earlier request keeps its own answer
        answer(RewardedAdResult::NotLoaded);
        return;
    }
    // Set before any network is called, since an immediate result has to find it already raised.
    self->_rewardedRequestPending = true;
    engine::Ref<AdManager> ref(self);
    // Clears the flag first, so the caller's callback can request another rewarded ad.
    auto finish = [ref, answer](RewardedAdResult result) {
        if (AdManager* facade = ref.Get()) facade->_rewardedRequestPending = false;
        answer(result);
    };
    // Receives the primary network's result. Rewarded and Cancelled are final, because an ad was
    // already presented; any other result moves on to the backfill network. If the primary gives
    // FailedToLoad and the backfill Rewarded, the caller hears only Rewarded.
    auto backfill = [ref, finish](RewardedAdResult result) {
        AdManager* facade = ref.Get();
        AdMobManager* adMob = facade ? facade->_adMobManager.Get() : nullptr;
        if (result == RewardedAdResult::Rewarded || result == RewardedAdResult::Cancelled || !adMob) {
            finish(result);
            return;
        }
        adMob->ShowRewardedAd(finish);
    };
    // A missing primary network goes through the same step as NotInitialized, so the backfill is
    // still tried; with neither network the caller receives NotInitialized.
    if (MaxAdManager* max = self->_maxAdManager.Get()) max->ShowRewardedAd(backfill);
    else backfill(RewardedAdResult::NotInitialized);
}

engine::Task<AdManager::RewardedAdResult> AdManager::ShowRewardedAdAsync() {
    auto source = std::make_shared<engine::TaskCompletionSource<RewardedAdResult>>();
    ShowRewardedAd([source](RewardedAdResult result) { source->TrySetResult(result); });
    return source->GetTask();
}

bool AdManager::IsRewardedAdReady() {
    AdManager* self = s_instance.Get();
    if (!self) return false;
    if (self->_maxAdManager && self->_maxAdManager->IsRewardedReady()) return true;
    return self->_adMobManager && self->_adMobManager->IsRewardedAdReady();
}

// Reports the switch, or false without an instance. ShowRewardedAd does not consult it.
bool AdManager::Use2NdRewardedBackfill() {
    AdManager* self = s_instance.Get();
    return self && self->_use2NdRewardedBackfill;
}

// ---- Banners ------------------------------------------------------------------------------

void AdManager::ShowBanner() {
    AdManager* self = s_instance.Get();
    if (!self) return;
    if (self->_shouldLoadBannerViewGetter && !self->_shouldLoadBannerViewGetter()) return;
    if (self->_shouldShowBannerViewGetter && !self->_shouldShowBannerViewGetter()) return;
    // Once a banner is wanted, further calls do nothing until HideBanner or DestroyBanner clears
    // the flags.
    if (s_isBannerViewVisible || s_shouldDisplayBannerView) return;
    // Raised before trying, and left raised if neither network has a banner ready: the load
    // handlers below check it and show the banner when one arrives.
    s_shouldDisplayBannerView = true;
    bool shown = self->_maxAdManager && self->_maxAdManager->TryShowBanner();
    if (!shown && self->_adMobManager) shown = self->_adMobManager->TryShowBannerView();
    // Records this attempt only; a banner shown later by a load handler does not change it.
    s_isBannerViewVisible = shown;
}

void AdManager::HideAdMobBanner() {
    if (_adMobManager) _adMobManager->HideBannerView();
}

// The flags are cleared and BannerAdHidden is raised even when no instance exists or no banner was
// up, so listeners have to tolerate repeats.
void AdManager::HideBanner() {
    if (AdManager* self = s_instance.Get()) {
        if (self->_maxAdManager) self->_maxAdManager->HideBanner();
        self->HideAdMobBanner();
    }
    s_isBannerViewVisible = false;
    s_shouldDisplayBannerView = false;
    BannerAdHidden.Invoke();
}

// Clears the wish as HideBanner does, so a late load shows nothing, but does not raise
// BannerAdHidden.
void AdManager::DestroyBanner() {
    if (AdManager* self = s_instance.Get()) {
        if (self->_maxAdManager) self->_maxAdManager->DestroyBanner();
        if (self->_adMobManager) self->_adMobManager->DestroyBannerView();
    }
    s_isBannerViewVisible = false;
    s_shouldDisplayBannerView = false;
}

// A primary banner that loads late takes over from a backfill banner already on screen. The link
// is used unchecked because this handler is subscribed only when it is set.
void AdManager::OnMaxBannerAdLoaded() {
    if (!s_shouldDisplayBannerView) return;
    if (!_maxAdManager->IsBannerAdVisible()) _maxAdManager->TryShowBanner();
    if (_adMobManager && _adMobManager->IsBannerViewVisible()) HideAdMobBanner();
}

void AdManager::OnMaxBannerAdShown() { HideAdMobBanner(); }

// The backfill banner gives way to the primary: it appears only while a banner is wanted and
// neither network is showing one.
void AdManager::OnAdMobBannerAdLoaded() {
    if (!s_shouldDisplayBannerView) return;
    if (_adMobManager->IsBannerViewVisible()) return;
    if (_maxAdManager && _maxAdManager->IsBannerAdVisible()) return;
    _adMobManager->TryShowBannerView();
}

// ---- Paid impressions ---------------------------------------------------------------------

void AdManager::OnMaxAdRevenuePaid(const std::string& adUnitId, const platform::MaxAdInfo& adInfo) {
    // A standard exception from recording is logged and stopped here, so it does not travel back
    // into the ad network's event.
    try {
        platform::AnalyticsRecorder::LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                                {"ad_source", adInfo.NetworkName},
                                                                {"ad_unit_name", adUnitId},
                                                                {"ad_format", adInfo.AdFormat},
                                                                {"value", adInfo.Revenue},
                                                                {"currency", "USD"}});
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("AdManager --> OnMaxAdRevenuePaid() --> ") + e.what());
    }
}

}  // namespace DoredUvuraz::TavioLibs::AdsManager::Core

// Both hooks run the same reset, so neither flags nor listeners pass from one runtime to the next.
ZERBIN_ENGINE_SYSTEM(AdManagerStatics, [] { DoredUvuraz::TavioLibs::AdsManager::Core::AdManager::ResetStatics(); },
                     [] { DoredUvuraz::TavioLibs::AdsManager::Core::AdManager::ResetStatics(); })
