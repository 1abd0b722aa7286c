#pragma once
// The only way the game shows ads: one face over the primary mediation network
// (MaxAdManager), the backfill network (AdMobManager) and the bidder that feeds the primary
// network (AmazonAdManager), all components on the same start-up object. It decides whether
// an interstitial may show (the game's gates and a minimum interval on real time), falls back
// to the backfill network, keeps one banner on screen across both networks, and reports every
// paid primary-network impression as "ad_impression".
//
// Every ShowInterstitial and ShowRewardedAd request is answered exactly once, whatever state
// the networks are in: a request that no network can serve is answered at once, and a request
// made while an earlier one of the same kind is still waiting for its ad is answered at once
// (false / NotLoaded) without disturbing the earlier one.
#include <functional>
#include <map>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "platform/sdk/AdMaxSdk.h"
#include "platform/sdk/AdMobSdk.h"

namespace DoredUvuraz::TavioLibs::AdsManager::Core {

class MaxAdManager;
class AdMobManager;
class AmazonAdManager;

class AdManager : public engine::Component {
    ZERBIN_COMPONENT(AdManager)
public:
    enum class InitState { NotInitialized = 0, Initializing = 1, Initialized = 2 };
    enum class RewardedAdResult {
        NotInitialized = 0,
        NotLoaded = 1,
        Rewarded = 2,
        Cancelled = 3,
        FailedToDisplay = 4,
        FailedToLoad = 5
    };
    enum class BannerPosition {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        Centered = 3,
        CenterLeft = 4,
        CenterRight = 5,
        BottomLeft = 6,
        BottomCenter = 7,
        BottomRight = 8
    };

    using BoolGetter = std::function<bool()>;
    using IntGetter = std::function<int()>;
    using BoolAction = std::function<void(bool)>;
    using InterstitialCallback = std::function<void(bool)>;
    using RewardedCallback = std::function<void(RewardedAdResult)>;

    // Stores the game's gates, interval and mute function (any may be empty; an empty gate
    // counts as open) and starts the backfill network, then the primary network. The load gates
    // are asked once here: they decide whether banners and interstitials are set up this run.
    static void Init(BannerPosition bannerPosition, BoolGetter shouldLoadBannerViewGetter,
                     BoolGetter shouldShowBannerViewGetter, BoolGetter shouldLoadInterstitialGetter,
                     BoolGetter shouldShowInterstitialGetter, IntGetter interstitialShowIntervalGetter,
                     BoolAction audioMuteStateSetter);

    // Answers true once an interstitial was shown and closed, false when none could be shown
    // (at once when the gates are closed or no network has one). An empty callback is allowed.
    static void ShowInterstitial(InterstitialCallback interstitialCallback);
    static engine::Task<bool> ShowInterstitialAsync();
    // The gates allow an interstitial and a network has one ready.
    static bool ReadyToShowInterstitial();
    // The gates and the interval, asked afresh.
    static bool ShouldShowInterstitial();

    // Shows a rewarded ad from the primary network, else from the backfill network; callers
    // grant only on Rewarded. No gate applies.
    static void ShowRewardedAd(RewardedCallback onComplete);
    static engine::Task<RewardedAdResult> ShowRewardedAdAsync();
    static bool IsRewardedAdReady();

    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();

    static bool Use2NdRewardedBackfill();
    // A banner was shown by the last ShowBanner.
    static bool IsBannerViewVisible() { return s_isBannerViewVisible; }
    // A banner is wanted on screen.
    static bool ShouldDisplayBannerView() { return s_shouldDisplayBannerView; }

    static inline engine::Event<> BannerAdShown;
    static inline engine::Event<> BannerAdHidden;
    static inline engine::Event<> BannerAdClicked;
    static inline engine::Event<> InterstitialAdDisplayed;

    AdManager();
    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& f) override;

    // Forgets the live facade and the banner flags (each new engine runtime).
    static void ResetStatics();

private:
    bool GateOpen(const BoolGetter& gate) const { return !gate || gate(); }
    void OnMaxAdInitialized();
    void OnMaxAdRevenuePaid(const std::string& adUnitId, const platform::MaxAdInfo& adInfo);
    void OnMaxBannerAdLoaded();
    void OnMaxBannerAdShown();
    void OnInterstitialAdDisplayed();
    void OnAdMobInitialized() {}
    void OnAdMobBannerAdLoaded();
    void HideAdMobBanner();

    engine::Ref<MaxAdManager> _maxAdManager;
    engine::Ref<AdMobManager> _adMobManager;
    engine::Ref<AmazonAdManager> _amazonAdManager;
    bool _useInterstitialBackfill = false;
    bool _use2NdRewardedBackfill = false;

    BoolGetter _shouldLoadBannerViewGetter;
    BoolGetter _shouldShowBannerViewGetter;
    BoolGetter _shouldLoadInterstitialGetter;
    BoolGetter _shouldShowInterstitialGetter;
    IntGetter _interstitialShowIntervalGetter;
    BoolAction _audioMuteStateSetter;
    float _lastInterstitialShownTime = 0;

    // A request of that kind is waiting for its answer.
    bool _interstitialRequestPending = false;
    bool _rewardedRequestPending = false;

    const std::map<BannerPosition, platform::MaxBannerPosition> _maxBannerPosDict;
    const std::map<BannerPosition, platform::AdMobPosition> _adMobBannerPosDict;

    static inline engine::Ref<AdManager> s_instance;
    static inline bool s_isBannerViewVisible = false;
    static inline bool s_shouldDisplayBannerView = false;
};

}  // namespace DoredUvuraz::TavioLibs::AdsManager::Core
