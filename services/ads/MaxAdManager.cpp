/*
 * Runs three ad formats on one mediation SDK. Init starts the SDK with a ready handler that
 * registers each wanted format's callbacks, asks for a first load and then marks the manager as
 * initialized. From there the SDK callbacks drive the cycle: a failed load schedules another, and
 * a full-screen ad that closes or fails to display asks for the next. A show request for a
 * full-screen ad parks the caller's callback in a member until an SDK callback takes it out and
 * answers it. Awake has to run before Init, because the ad unit ids are read there.
 */
#include "services/ads/MaxAdManager.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Registry.h"
#include "foundation/routines/CoroutineManager.h"
#include "foundation/routines/TimeHelper.h"
#include "platform/ServiceSettings.h"
#include "services/ads/AdLoadRetry.h"

namespace DoredUvuraz::TavioLibs::AdsManager::Core {

using platform::MaxAdInfo;
using platform::MaxErrorInfo;
using platform::MaxSdk;
using platform::MaxSdkCallbacks;
using Utilities::CoroutineManager;
using Utilities::TimeHelper;

ZERBIN_REGISTER_COMPONENT(MaxAdManager)

void MaxAdManager::Awake() {
    _androidBannerAdUnitId = platform::ServiceSettings::Get(BANNER_AD_UNIT_ID_SETTING);
    _androidInterstitialAdUnitId = platform::ServiceSettings::Get(INTERSTITIAL_AD_UNIT_ID_SETTING);
    _androidRewardedAdUnitId = platform::ServiceSettings::Get(REWARDED_AD_UNIT_ID_SETTING);
}

void MaxAdManager::OnDestroy() {
    // The handlers capture this and are registered with it as owner, so they must leave the static
    // SDK events before the object goes. The banner click and the reward event are removed by
    // calls of their own, beside the call for each format.
    MaxSdkCallbacks::OnSdkInitializedEvent.RemoveOwner(this);
    MaxSdkCallbacks::Banner::RemoveOwner(this);
    MaxSdkCallbacks::Banner::OnAdClickedEvent.RemoveOwner(this);
    MaxSdkCallbacks::Interstitial::RemoveOwner(this);
    MaxSdkCallbacks::Rewarded::RemoveOwner(this);
    MaxSdkCallbacks::Rewarded::OnAdReceivedRewardEvent.RemoveOwner(this);
}

void MaxAdManager::Init(platform::MaxBannerPosition bannerPosition, bool initializeBannerView,
                        bool initializeInterstitialAd, std::function<void(bool)> audioMuteStateSetter) {
    // Only the first call counts. A second one, even while the SDK is still starting, changes
    // neither the banner position nor the mute setter.
    if (_initializationState != InitState::NotInitialized) return;
    _audioMuteStateSetter = std::move(audioMuteStateSetter);
    _initializationState = InitState::Initializing;
    _bannerPosition = bannerPosition;
    // Added before InitializeSdk, so the ready event cannot come before its handler. The two flags
    // are captured by value because Init's parameters are gone once it returns.
    MaxSdkCallbacks::OnSdkInitializedEvent.Add(
        [this, initializeBannerView, initializeInterstitialAd](const platform::MaxSdkConfiguration&) {
            OnSdkInitialized(initializeBannerView, initializeInterstitialAd);
        },
        this);
    MaxSdk::SetSdkKey(platform::ServiceSettings::Get(SDK_KEY_SETTING));
    MaxSdk::SetHasUserConsent(true);
    MaxSdk::SetDoNotSell(false);
    MaxSdk::SetCreativeDebuggerEnabled(false);
    MaxSdk::InitializeSdk();
}

void MaxAdManager::OnSdkInitialized(bool initializeBannerView, bool initializeInterstitialAd) {
    // A repeated ready event stops here. Without this the interstitial and rewarded handlers would
    // be added again and each SDK event handled twice.
    if (_initializationState == InitState::Initialized) return;
    if (initializeBannerView) InitializeBannerAds(_bannerPosition);
    if (initializeInterstitialAd) InitializeInterstitialAds();
    // Rewarded ads have no flag to leave them out. A banner or interstitial left out here is set
    // up by the first request to show it.
    InitializeRewardedAds();
    // Set before the event fires, so that a listener of Initialized can already use the show
    // methods.
    _initializationState = InitState::Initialized;
    Initialized.Invoke();
}

// ---- Banner -------------------------------------------------------------------------------

void MaxAdManager::InitializeBannerAds(platform::MaxBannerPosition position, const platform::MaxColor* color) {
    // InitializeBannerAds runs again after DestroyBanner, which leaves the handlers registered.
    // The flag keeps them from being added twice, which would, for instance, relay each paid
    // impression twice.
    if (!_bannerCallbacksRegistered) {
        _bannerCallbacksRegistered = true;
        MaxSdkCallbacks::Banner::OnAdLoadedEvent.Add(
            [this](const std::string&, const MaxAdInfo&) {
                _retryAttemptBanner = 0;
                _isBannerAdLoaded = true;
                BannerAdLoaded.Invoke();
            },
            this);
        MaxSdkCallbacks::Banner::OnAdLoadFailedEvent.Add(
            [this](const std::string&, const MaxErrorInfo&) {
                // A failed load clears the flag even if an earlier one succeeded, so TryShowBanner
                // refuses until the next successful load.
                _isBannerAdLoaded = false;
                BannerAdLoadFailed.Invoke();
                RetryLater(_retryAttemptBanner, [this] { MaxSdk::LoadBanner(BannerAdUnitId()); });
            },
            this);
        MaxSdkCallbacks::Banner::OnAdClickedEvent.Add([this](const std::string&, const MaxAdInfo&) { BannerAdClicked.Invoke(); },
                                                      this);
        MaxSdkCallbacks::Banner::OnAdRevenuePaidEvent.Add(
            [this](const std::string& id, const MaxAdInfo& info) { RelayRevenue(id, info); }, this);
    }
    MaxSdk::CreateBanner(BannerAdUnitId(), position);
    MaxSdk::SetBannerBackgroundColor(BannerAdUnitId(), color ? *color : platform::MaxColor{1, 1, 1, 0});
    MaxSdk::LoadBanner(BannerAdUnitId());
    // Initialized means created and asked to load. Whether there is anything to show is kept
    // apart, in _isBannerAdLoaded.
    _bannerInitializationState = InitState::Initialized;
    BannerAdInitialized.Invoke();
}

// Returns true only when a loaded banner was told to show. If the banner was not set up or has
// been destroyed, the call creates it and still returns false, so the caller has to ask again, for
// instance on BannerAdLoaded.
bool MaxAdManager::TryShowBanner() {
    if (_initializationState != InitState::Initialized) {
        engine::Log::Info("MaxAdManager --> TryShowBanner() --> Not initialized!");
        return false;
    }
    if (_bannerInitializationState != InitState::Initialized) {
        InitializeBannerAds(_bannerPosition);
        return false;
    }
    if (_isBannerAdLoaded) {
        _isBannerAdVisible = true;
        MaxSdk::ShowBanner(BannerAdUnitId());
        // Fires on each successful call, also when the banner was already visible.
        BannerAdShown.Invoke();
        return true;
    }
    engine::Log::Info("MaxAdManager --> TryShowBanner() --> Not loaded!");
    return false;
}

// The banner and its loaded flag are kept, so a later TryShowBanner can show it without a new
// load.
void MaxAdManager::HideBanner() {
    MaxSdk::HideBanner(BannerAdUnitId());
    _isBannerAdVisible = false;
}

void MaxAdManager::DestroyBanner() {
    MaxSdk::DestroyBanner(BannerAdUnitId());
    _isBannerAdVisible = false;
    _isBannerAdLoaded = false;  // a banner made anew has loaded nothing yet
    // This sends the next TryShowBanner back through InitializeBannerAds, which creates the banner
    // again.
    _bannerInitializationState = InitState::NotInitialized;
    BannerAdDestroyed.Invoke();
}

// ---- Interstitial -------------------------------------------------------------------------

void MaxAdManager::InitializeInterstitialAds() {
    using Cb = MaxSdkCallbacks::Interstitial;
    Cb::OnAdLoadedEvent.Add([this](const std::string&, const MaxAdInfo&) { _retryAttemptInterstitial = 0; }, this);
    Cb::OnAdLoadFailedEvent.Add(
        [this](const std::string&, const MaxErrorInfo&) {
            RetryLater(_retryAttemptInterstitial, [this] { MaxSdk::LoadInterstitial(InterstitialAdUnitId()); });
        },
        this);
    // Sound goes off when the ad is displayed, not when it is requested, so a request that never
    // reaches the screen does not mute the game.
    Cb::OnAdDisplayedEvent.Add([this](const std::string&, const MaxAdInfo&) { Mute(true); }, this);
    Cb::OnAdDisplayFailedEvent.Add(
        [this](const std::string&, const MaxErrorInfo&, const MaxAdInfo&) {
            MaxSdk::LoadInterstitial(InterstitialAdUnitId());
            AnswerInterstitial(false);
        },
        this);
    Cb::OnAdHiddenEvent.Add(
        [this](const std::string&, const MaxAdInfo&) {
            // The next load is requested and the sound restored before the caller is answered, so
            // its callback runs with the game audible again.
            MaxSdk::LoadInterstitial(InterstitialAdUnitId());
            Mute(false);
            AnswerInterstitial(true);
        },
        this);
    Cb::OnAdRevenuePaidEvent.Add([this](const std::string& id, const MaxAdInfo& info) { RelayRevenue(id, info); },
                                 this);
    MaxSdk::LoadInterstitial(InterstitialAdUnitId());
    _interstitialInitializationState = InitState::Initialized;
}

// The callback gets true once a displayed ad has been closed, and false at once when the request
// cannot be served or later when the display fails.
void MaxAdManager::ShowInterstitial(std::function<void(bool)> onComplete) {
    // An empty std::function would throw when called. Stored as the pending answer, it would also
    // make an ad on screen look like none, since _interstitialShown doubles as that mark.
    if (!onComplete) onComplete = [](bool) {};
    if (_initializationState != InitState::Initialized) {
        engine::Log::Info("ShowInterstitial() --> Not initialized!");
        onComplete(false);
        return;
    }
    if (_interstitialInitializationState != InitState::Initialized) {
        InitializeInterstitialAds();
        onComplete(false);
        return;
    }
    if (_interstitialShown) {  // one is on screen and keeps its own answer
        onComplete(false);
        return;
    }
    if (IsInterstitialReady()) {
        // Stored before the SDK call, so that a callback arriving during that call already finds
        // it.
        _interstitialShown = std::move(onComplete);
        MaxSdk::ShowInterstitial(InterstitialAdUnitId());
        return;
    }
    // Asks for a load now instead of waiting for a pending retry, which can be up to 64 seconds
    // away.
    MaxSdk::LoadInterstitial(InterstitialAdUnitId());
    onComplete(false);
}

bool MaxAdManager::IsInterstitialReady() const {
    return _interstitialInitializationState == InitState::Initialized &&
           MaxSdk::IsInterstitialReady(InterstitialAdUnitId());
}

void MaxAdManager::AnswerInterstitial(bool shown) {
    // The member is emptied before the call, so the callback may itself request another ad, and a
    // second SDK event for the same ad finds nothing left to answer.
    if (auto callback = std::exchange(_interstitialShown, nullptr)) callback(shown);
}

// ---- Rewarded -----------------------------------------------------------------------------

void MaxAdManager::InitializeRewardedAds() {
    using Cb = MaxSdkCallbacks::Rewarded;
    Cb::OnAdLoadedEvent.Add([this](const std::string&, const MaxAdInfo&) { _retryAttemptRewarded = 0; }, this);
    Cb::OnAdLoadFailedEvent.Add(
        [this](const std::string&, const MaxErrorInfo&) {
            RetryLater(_retryAttemptRewarded, [this] { MaxSdk::LoadRewardedAd(RewardedAdUnitId()); });
            AnswerRewarded(RewardedAdResult::FailedToLoad);
        },
        this);
    Cb::OnAdDisplayFailedEvent.Add(
        [this](const std::string&, const MaxErrorInfo&, const MaxAdInfo&) {
            MaxSdk::LoadRewardedAd(RewardedAdUnitId());
            AnswerRewarded(RewardedAdResult::FailedToDisplay);
        },
        this);
    Cb::OnAdDisplayedEvent.Add([this](const std::string&, const MaxAdInfo&) { Mute(true); }, this);
    Cb::OnAdReceivedRewardEvent.Add(
        [this](const std::string&, const platform::MaxReward&, const MaxAdInfo&) {
            // The reward is answered as soon as it is earned, without waiting for the ad to close.
            // The flag then tells the hidden handler that this was no cancellation.
            _isRewarded = true;
            AnswerRewarded(RewardedAdResult::Rewarded);
        },
        this);
    Cb::OnAdHiddenEvent.Add(
        [this](const std::string&, const MaxAdInfo&) {
            MaxSdk::LoadRewardedAd(RewardedAdUnitId());
            Mute(false);
            if (!_isRewarded) AnswerRewarded(RewardedAdResult::Cancelled);
        },
        this);
    Cb::OnAdRevenuePaidEvent.Add([this](const std::string& id, const MaxAdInfo& info) { RelayRevenue(id, info); },
                                 this);
    MaxSdk::LoadRewardedAd(RewardedAdUnitId());
    _rewardedInitializationState = InitState::Initialized;
}

void MaxAdManager::ShowRewardedAd(std::function<void(RewardedAdResult)> rewardedAdCallback) {
    if (!rewardedAdCallback) rewardedAdCallback = [](RewardedAdResult) {};
    // Every request is answered: those that cannot be served now are answered at once.
    if (_initializationState != InitState::Initialized) {
        engine::Log::Info("ShowRewardedAd() --> Not initialized!");
        rewardedAdCallback(RewardedAdResult::NotInitialized);
        return;
    }
    if (_rewardedInitializationState != InitState::Initialized) {
        InitializeRewardedAds();
        rewardedAdCallback(RewardedAdResult::NotLoaded);
        return;
    }
    if (_rewardedAdCallback) {  // one is on screen and keeps its own answer
        rewardedAdCallback(RewardedAdResult::NotLoaded);
        return;
    }
    // Cleared for each new request. Left over from an earlier rewarded ad, it would hold back the
    // Cancelled answer of this one.
    _isRewarded = false;
    if (IsRewardedReady()) {
        _rewardedAdCallback = std::move(rewardedAdCallback);
        MaxSdk::ShowRewardedAd(RewardedAdUnitId());
        return;
    }
    rewardedAdCallback(RewardedAdResult::NotLoaded);
    MaxSdk::LoadRewardedAd(RewardedAdUnitId());
}

bool MaxAdManager::IsRewardedReady() const {
    return _rewardedInitializationState == InitState::Initialized && MaxSdk::IsRewardedAdReady(RewardedAdUnitId());
}

// The first outcome wins: after Rewarded has been delivered the slot is empty, and later events
// for that ad reach no caller.
void MaxAdManager::AnswerRewarded(RewardedAdResult result) {
    if (auto callback = std::exchange(_rewardedAdCallback, nullptr)) callback(result);
}

// ---- Shared -------------------------------------------------------------------------------

void MaxAdManager::ShowMediationDebugger() {
    if (_initializationState == InitState::Initialized) MaxSdk::ShowMediationDebugger();
}

// The counter is the format's own, passed by reference, and its load handler sets it back to 0. As
// it is counted up first, the first failure waits 2 seconds, the second 4, the third 8, and the
// sixth and later ones 64. Unscaled time keeps the wait running while the game's time scale is 0.
void MaxAdManager::RetryLater(int& retryAttempt, std::function<void()> load) {
    ++retryAttempt;
    StartCoroutine(CoroutineManager::RunDelayedCoroutine(RetryDelaySeconds(retryAttempt), std::move(load), {},
                                                         TimeHelper::UnscaledDeltaTimeFunc()));
}

// The paid events of all three formats meet here, so a listener needs one subscription and can
// tell the formats apart by ad unit id.
void MaxAdManager::RelayRevenue(const std::string& adUnitId, const MaxAdInfo& adInfo) {
    AdRevenuePaid.Invoke(adUnitId, adInfo);
}

// Init may have been given no setter, in which case the sound is left alone.
void MaxAdManager::Mute(bool muted) const {
    if (_audioMuteStateSetter) _audioMuteStateSetter(muted);
}

}  // namespace DoredUvuraz::TavioLibs::AdsManager::Core
