/*
 * Runs banner, interstitial and rewarded ads on the AdMob SDK. Init starts the SDK once, and its
 * completion requests the first ads and raises Initialized. Each request builds a new ad object,
 * attaches handlers and then loads it; load handlers compare that object with the one the manager
 * holds now, so late reports from a replaced ad change nothing. Show calls for full-screen ads
 * store the caller's callback, which also marks an ad as on screen until a reward, a close or a
 * display failure answers it. A closed or failed ad leads to a new request.
 */
#include "services/ads/AdMobManager.h"

#include <exception>
#include <type_traits>
#include <utility>

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "foundation/routines/CoroutineManager.h"
#include "foundation/routines/ThreadDispatcher.h"
#include "foundation/routines/TimeHelper.h"
#include "platform/ServiceSettings.h"
#include "services/ads/AdLoadRetry.h"

namespace DoredUvuraz::TavioLibs::AdsManager::Core {

using platform::AdMobBannerView;
using platform::AdMobError;
using platform::AdMobInterstitialAd;
using platform::AdMobRewardedAd;
using Utilities::CoroutineManager;
using Utilities::ThreadDispatcher;
using Utilities::TimeHelper;

ZERBIN_REGISTER_COMPONENT(AdMobManager)

namespace {

// Drops the manager's handlers from a full-screen ad it no longer uses.
template <class Ad>
void ClearHandlers(Ad& ad) {
    ad.OnAdLoaded.Clear();
    ad.OnAdFailedToLoad.Clear();
    ad.OnAdFailedToShow.Clear();
    ad.OnAdOpening.Clear();
    // The branch is discarded at compile time for other ad types, so the template can serve both
    // full-screen kinds although only the rewarded one is asked for this event.
    if constexpr (std::is_same_v<Ad, AdMobRewardedAd>) ad.OnUserEarnedReward.Clear();
    ad.OnAdClosed.Clear();
    ad.OnPaidEvent.Clear();
}

}  // namespace

void AdMobManager::Awake() {
    // The ids are read once here, so this has to run before the first request outside test mode.
    // In test mode the accessors ignore these values, and both rewarded units then share one test
    // id.
    _androidBannerAdUnitId = platform::ServiceSettings::Get(BANNER_AD_UNIT_ID_SETTING);
    _androidInterstitialAdUnitId = platform::ServiceSettings::Get(INTERSTITIAL_AD_UNIT_ID_SETTING);
    _androidRewardedAdUnitId = platform::ServiceSettings::Get(REWARDED_AD_UNIT_ID_SETTING);
    _androidRewardedAdUnitIdSecond = platform::ServiceSettings::Get(REWARDED_AD_UNIT_ID_SECOND_SETTING);
}

void AdMobManager::Fields(engine::FieldVisitor& f) { f("_testMode", _testMode); }

// Clearing the handlers stops new reports from being posted. Actions already queued in the
// dispatcher are covered separately by the reference check in Post.
void AdMobManager::OnDestroy() {
    UnsubscribeBanner();
    if (_interstitialAd) ClearHandlers(*_interstitialAd);
    if (_rewardedAd) ClearHandlers(*_rewardedAd);
    if (_rewardedAdSecond) ClearHandlers(*_rewardedAdSecond);
}

void AdMobManager::Post(const engine::Ref<AdMobManager>& self, std::function<void(AdMobManager&)> action) {
    ThreadDispatcher::AddAction([self, action = std::move(action)] {
        // The reference is resolved when the action runs, not when it is queued, because the
        // manager can be destroyed in between.
        if (AdMobManager* manager = self.Get()) action(*manager);
    });
}

void AdMobManager::Init(platform::AdMobPosition bannerViewPosition, bool initializeBannerView,
                        bool initializeInterstitialAd) {
    // Only the first call has an effect. A later one, even while the SDK is still starting, is
    // dropped together with its position and flags.
    if (_initializationState != InitState::NotInitialized) return;
    _initializationState = InitState::Initializing;
    _bannerViewPosition = bannerViewPosition;
    platform::MobileAds::SetiOSAppPauseOnBackground(true);
    platform::MobileAds::SetRequestConfiguration(
        platform::AdMobRequestConfiguration{platform::AdMobChildDirectedTreatment::Unspecified});
    engine::Ref<AdMobManager> self(this);
    platform::MobileAds::Initialize([self, initializeBannerView, initializeInterstitialAd](
                                        const platform::AdMobInitializationStatus&) {
        Post(self, [initializeBannerView, initializeInterstitialAd](AdMobManager& m) {
            // Set before the requests and the event, so a listener of Initialized that calls a
            // show method straight away is not turned down as uninitialized.
            m._initializationState = InitState::Initialized;
            if (initializeBannerView) m.RequestBanner(m._bannerViewPosition);
            if (initializeInterstitialAd) m.RequestInterstitialAd();
            m.RequestRewardedAd();
            if (AdManager::Use2NdRewardedBackfill()) m.RequestRewardedAdSecond();
            m.Initialized.Invoke();
        });
    });
}

// The counter is passed by reference to a field of the manager, so it grows over successive
// failures until a successful load sets it to 0. It is raised before the delay is computed: the
// first failure asks for the delay of attempt 1, the second for that of attempt 2. The requests
// passed in hold the manager by plain reference, unlike posted actions, so they must not run after
// it is gone.
void AdMobManager::RetryLater(int& retryAttempt, std::function<void()> request) {
    ++retryAttempt;
    StartCoroutine(CoroutineManager::RunDelayedCoroutine(RetryDelaySeconds(retryAttempt), std::move(request), {},
                                                         TimeHelper::UnscaledDeltaTimeFunc()));
}

// The three functions let one body serve the interstitial and both rewarded units: `current` tells
// whether this ad is still the held one, `state` finds its loading flag and retry counter, and
// `request` starts a fresh load. They take the manager as an argument, so the handlers own no
// direct pointer to it.
template <class Ad>
void AdMobManager::WatchLoad(Ad& ad, const engine::Ref<AdMobManager>& self, std::function<bool(AdMobManager&)> current,
                             std::function<LoadState(AdMobManager&)> state,
                             std::function<void(AdMobManager&)> request) {
    ad.OnAdLoaded.Add([self, current, state] {
        Post(self, [current, state](AdMobManager& m) {
            if (!current(m)) return;
            // LoadState consists of references, so writing to this local copy changes the
            // manager's own fields.
            LoadState s = state(m);
            s.retryAttempt = 0;
            s.loading = false;
        });
    });
    ad.OnAdFailedToLoad.Add([self, current, state, request](const AdMobError&) {
        Post(self, [current, state, request](AdMobManager& m) {
            if (!current(m)) return;
            LoadState s = state(m);
            // Cleared before the retry is scheduled, so a show call during the delay sees that
            // nothing is loading and requests an ad at once instead of waiting.
            s.loading = false;
            m.RetryLater(s.retryAttempt, [&m, request] { request(m); });
        });
    });
}

// ---- Banner -------------------------------------------------------------------------------

void AdMobManager::UnsubscribeBanner() {
    if (!_bannerView) return;
    _bannerView->OnBannerAdLoaded.Clear();
    _bannerView->OnBannerAdLoadFailed.Clear();
    _bannerView->OnAdOpening.Clear();
    _bannerView->OnAdClosed.Clear();
}

void AdMobManager::RequestBanner(platform::AdMobPosition position) {
    // The old view loses its handlers before it is destroyed, so nothing it reports from then on
    // reaches the manager as if it came from the new view.
    if (_bannerView) {
        UnsubscribeBanner();
        _bannerView->Destroy();
    }
    const auto size =
        platform::AdMobAdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(platform::AdMobAdSize::FullWidth);
    _bannerView = AdMobBannerView::Create(BannerAdUnitId(), size, position);
    _isBannerAdLoaded = false;  // the new view has loaded nothing yet
    engine::Ref<AdMobManager> self(this);
    // This raw pointer is only compared with the held view and never dereferenced, so it may
    // outlive the view it names.
    const AdMobBannerView* view = _bannerView.get();
    auto current = [view](AdMobManager& m) { return m._bannerView.get() == view; };
    _bannerView->OnBannerAdLoaded.Add([self, current] {
        Post(self, [current](AdMobManager& m) {
            if (!current(m)) return;
            m._retryAttemptBannerView = 0;
            m._isBannerAdLoaded = true;
            // A reload keeps the last choice: after a successful TryShowBannerView the flag is
            // still true and the new ad stays up, while after HideBannerView or before the first
            // show it is hidden here.
            if (!m._isBannerViewVisible) m._bannerView->Hide();  // stays hidden until asked for
            m.BannerViewLoaded.Invoke();
        });
    });
    _bannerView->OnBannerAdLoadFailed.Add([self, current](const AdMobError&) {
        Post(self, [current](AdMobManager& m) {
            if (!current(m)) return;
            m._isBannerAdLoaded = false;
            m.BannerViewLoadFailed.Invoke();
            m.RetryLater(m._retryAttemptBannerView, [&m] { m.RequestBanner(m._bannerViewPosition); });
        });
    });
    // The ad's opening is what listeners receive as a click.
    _bannerView->OnAdOpening.Add([self] { Post(self, [](AdMobManager& m) { m.BannerViewClicked.Invoke(); }); });
    _bannerView->OnAdClosed.Add([self, current] {
        Post(self, [current](AdMobManager& m) {
            if (current(m)) m.RequestBanner(m._bannerViewPosition);
        });
    });
    // This means that a view exists, not that it has an ad; _isBannerAdLoaded tells that. A
    // TryShowBannerView during the load therefore returns false without building a second view.
    _bannerInitializationState = InitState::Initialized;
    _bannerView->LoadAd(platform::AdMobRequest::Builder().Build());
}

// Returns true only if a loaded banner was shown by this call. After DestroyBannerView the first
// call merely requests a new view and returns false. When that view loads it stays hidden, because
// the visible flag is still false, so the caller has to ask again, for instance on
// BannerViewLoaded.
bool AdMobManager::TryShowBannerView() {
    if (_initializationState != InitState::Initialized) {
        engine::Log::Info("AdMobManager --> TryShowBannerView() --> Not initialized!");
        return false;
    }
    if (_bannerInitializationState != InitState::Initialized) {
        RequestBanner(_bannerViewPosition);
        return false;
    }
    if (_isBannerAdLoaded) {
        _isBannerViewVisible = true;
        _bannerView->Show();
        BannerViewShown.Invoke();
        return true;
    }
    engine::Log::Info("AdMobManager --> TryShowBannerView() --> Not loaded!");
    return false;
}

// The view and its loaded flag are kept, so a later TryShowBannerView can show the same ad without
// a new load.
void AdMobManager::HideBannerView() {
    if (!_bannerView) return;
    _bannerView->Hide();
    _isBannerViewVisible = false;
}

// Unlike hiding, this resets the banner state completely, which sends the next TryShowBannerView
// down its request path. Without a view it does nothing.
void AdMobManager::DestroyBannerView() {
    if (!_bannerView) return;
    UnsubscribeBanner();
    _bannerView->Destroy();
    _bannerView = nullptr;
    _isBannerAdLoaded = false;
    _bannerInitializationState = InitState::NotInitialized;
    _isBannerViewVisible = false;
}

// ---- Interstitial -------------------------------------------------------------------------

void AdMobManager::RequestInterstitialAd() {
    try {
        // The old ad is detached before its pointer is overwritten, since afterwards the manager
        // could no longer reach its handlers.
        if (_interstitialAd) ClearHandlers(*_interstitialAd);
        _interstitialAd = AdMobInterstitialAd::Create(InterstitialAdUnitId());
        engine::Ref<AdMobManager> self(this);
        const AdMobInterstitialAd* ad = _interstitialAd.get();
        auto current = [ad](AdMobManager& m) { return m._interstitialAd.get() == ad; };
        WatchLoad(*_interstitialAd, self, current,
                  [](AdMobManager& m) { return LoadState{m._isInterstitialAdLoading, m._retryAttemptInterstitialAd}; },
                  [](AdMobManager& m) { m.RequestInterstitialAd(); });
        _interstitialAd->OnAdFailedToShow.Add([self](const AdMobError&) {
            Post(self, [](AdMobManager& m) {
                // The replacement is requested before the caller is answered. If the callback
                // calls ShowInterstitial again, it finds a load under way and does not start
                // another.
                m.RequestInterstitialAd();
                m.AnswerInterstitial(false);
            });
        });
        _interstitialAd->OnAdOpening.Add([] {});
        _interstitialAd->OnAdClosed.Add([self] {
            Post(self, [](AdMobManager& m) {
                m.RequestInterstitialAd();
                m.AnswerInterstitial(true);
            });
        });
        _interstitialAd->OnPaidEvent.Add([](const platform::AdMobAdValue&) {});
        _isInterstitialAdLoading = true;
        _interstitialAd->LoadAd(platform::AdMobRequest::Builder().Build());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("RequestInterstitialAd() --> ") + e.what());
    }
}

void AdMobManager::ShowInterstitial(std::function<void(bool)> onComplete) {
    // A stored callback is the sign that an ad is on screen, so an empty one is replaced by a
    // function that does nothing. Otherwise a second show could get past the check below.
    if (!onComplete) onComplete = [](bool) {};
    if (_initializationState != InitState::Initialized || _interstitialAdCallback) {
        onComplete(false);  // not started yet, or one is on screen and keeps its own answer
        return;
    }
    if (IsInterstitialReady()) {
        // Stored before Show, so that the close or failure report finds it whenever it arrives.
        _interstitialAdCallback = std::move(onComplete);
        _interstitialAd->Show();
        return;
    }
    if (!(_interstitialAd && _isInterstitialAdLoading)) RequestInterstitialAd();
    onComplete(false);
}

bool AdMobManager::IsInterstitialReady() const { return _interstitialAd && _interstitialAd->IsLoaded(); }

void AdMobManager::AnswerInterstitial(bool shown) {
    // The field is emptied before the call, so the callback may itself start another show, and a
    // second report for the same ad finds nothing to answer.
    if (auto callback = std::exchange(_interstitialAdCallback, nullptr)) callback(shown);
}

// ---- Rewarded -----------------------------------------------------------------------------

AdMobManager::RewardedUnit AdMobManager::Unit(bool second) {
    if (second)
        return {_rewardedAdSecond, _isRewardedAdLoadingSecond, _isRewardedAdRewardEarnedSecond,
                _retryAttemptRewardedAdSecond};
    return {_rewardedAd, _isRewardedAdLoading, _isRewardedAdRewardEarned, _retryAttemptRewardedAd};
}

void AdMobManager::RequestRewardedAd() { RequestRewarded(false); }
void AdMobManager::RequestRewardedAdSecond() { RequestRewarded(true); }

void AdMobManager::RequestRewarded(bool second) {
    try {
        RewardedUnit unit = Unit(second);
        if (unit.ad) ClearHandlers(*unit.ad);
        unit.ad = AdMobRewardedAd::Create(second ? RewardedAdUnitIdSecond() : RewardedAdUnitId());
        engine::Ref<AdMobManager> self(this);
        const AdMobRewardedAd* ad = unit.ad.get();
        auto current = [ad, second](AdMobManager& m) { return m.Unit(second).ad.get() == ad; };
        // A load failure is not an answer: the only request ever waiting is one whose ad is on
        // screen, and that one is answered by its own ad.
        WatchLoad(*unit.ad, self, current,
                  [second](AdMobManager& m) {
                      RewardedUnit u = m.Unit(second);
                      return LoadState{u.loading, u.retryAttempt};
                  },
                  [second](AdMobManager& m) { m.RequestRewarded(second); });
        unit.ad->OnAdFailedToShow.Add([self, second](const AdMobError&) {
            Post(self, [second](AdMobManager& m) {
                m.RequestRewarded(second);
                m.AnswerRewarded(RewardedAdResult::FailedToDisplay);
            });
        });
        unit.ad->OnUserEarnedReward.Add([self, second](const platform::AdMobReward&) {
            Post(self, [second](AdMobManager& m) {
                // The caller is answered as soon as the reward is reported, not when the ad
                // closes. The flag then tells the close handler that Cancelled no longer applies.
                m.Unit(second).earned = true;
                m.AnswerRewarded(RewardedAdResult::Rewarded);
            });
        });
        unit.ad->OnAdClosed.Add([self, second] {
            Post(self, [second](AdMobManager& m) {
                const bool earned = m.Unit(second).earned;
                m.RequestRewarded(second);
                if (!earned) m.AnswerRewarded(RewardedAdResult::Cancelled);
            });
        });
        unit.loading = true;
        unit.ad->LoadAd(platform::AdMobRequest::Builder().Build());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(second ? "RequestRewardedAdSecond() --> " : "RequestRewardedAd() --> ") + e.what());
    }
}

void AdMobManager::ShowRewardedUnit(bool second, std::function<void(RewardedAdResult)> callback) {
    // The caller must have checked that the unit holds a loaded ad, as the pointer is used here
    // without a test.
    _rewardedAdCallback = std::move(callback);
    Unit(second).ad->Show();
}

bool AdMobManager::ShowRewardedAd(std::function<void(RewardedAdResult)> callback) {
    if (!callback) callback = [](RewardedAdResult) {};
    if (_initializationState != InitState::Initialized) {
        callback(RewardedAdResult::NotInitialized);
        return false;
    }
    if (_rewardedAdCallback) {  // one is on screen and keeps its own answer
        callback(RewardedAdResult::NotLoaded);
        return false;
    }
    // The first unit has priority and the second is tried only if backfill is enabled. If the
    // first is neither loaded nor loading and the second is loaded, the first starts a load, the
    // second is shown and the result is true. If the first is loaded, the second is not touched.
    for (const bool second : {false, true}) {
        if (second && !AdManager::Use2NdRewardedBackfill()) break;
        RewardedUnit unit = Unit(second);
        // Nothing else clears this flag, so without the reset a reward from an earlier ad would
        // keep a cancelled one from being answered.
        unit.earned = false;
        if (unit.ad && unit.ad->IsLoaded()) {
            ShowRewardedUnit(second, std::move(callback));
            return true;
        }
        if (!unit.loading) RequestRewarded(second);
    }
    // Reached only when no unit was shown, so the callback has not been moved away.
    callback(RewardedAdResult::NotLoaded);
    return false;
}

// Looks at the same units as ShowRewardedAd, but not at whether another ad is already on screen,
// so true does not guarantee that a show will be accepted.
bool AdMobManager::IsRewardedAdReady() const {
    return (_rewardedAd && _rewardedAd->IsLoaded()) ||
           (AdManager::Use2NdRewardedBackfill() && _rewardedAdSecond && _rewardedAdSecond->IsLoaded());
}

void AdMobManager::AnswerRewarded(RewardedAdResult result) {
    if (auto callback = std::exchange(_rewardedAdCallback, nullptr)) callback(result);
}

}  // namespace DoredUvuraz::TavioLibs::AdsManager::Core
