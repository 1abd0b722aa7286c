#pragma once
// The backfill network: an adaptive banner when the primary network has none, interstitials
// when the primary network cannot show one, and rewarded ads from a first and, optionally, a
// second ad unit. Its SDK reports on its own thread; every handler only posts to the
// main-thread dispatcher, so the manager's state, its answers to callers and its notifications
// are all handled on the main thread, in the order the SDK reported. Failed loads are retried
// like the primary network's. The ad unit ids are service settings, never logged.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "platform/sdk/AdMobSdk.h"
#include "services/ads/AdManager.h"

namespace DoredUvuraz::TavioLibs::AdsManager::Core {

class AdMobManager : public engine::Component {
    ZERBIN_COMPONENT(AdMobManager)
public:
    using InitState = AdManager::InitState;
    using RewardedAdResult = AdManager::RewardedAdResult;

    // The sample ad units the SDK's documentation publishes for testing.
    static constexpr const char* BANNER_AD_TEST_ID = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* INTERSTITIAL_AD_TEST_ID = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* REWARDED_AD_TEST_ID = "ca-app-pub-3940256099942544/5224354917";

    static constexpr const char* BANNER_AD_UNIT_ID_SETTING = "ZERBIN_ADMOB_BANNER_AD_UNIT_ID";
    static constexpr const char* INTERSTITIAL_AD_UNIT_ID_SETTING = "ZERBIN_ADMOB_INTERSTITIAL_AD_UNIT_ID";
    static constexpr const char* REWARDED_AD_UNIT_ID_SETTING = "ZERBIN_ADMOB_REWARDED_AD_UNIT_ID";
    static constexpr const char* REWARDED_AD_UNIT_ID_SECOND_SETTING = "ZERBIN_ADMOB_REWARDED_AD_UNIT_ID_SECOND";

    void Init(platform::AdMobPosition bannerViewPosition, bool initializeBannerView, bool initializeInterstitialAd);

    bool TryShowBannerView();
    void HideBannerView();
    void DestroyBannerView();
    void ShowInterstitial(std::function<void(bool)> onComplete);
    bool IsInterstitialReady() const;
    // True when an ad was shown; its outcome is the answer. Otherwise the request is answered at
    // once (NotInitialized before start-up, NotLoaded when nothing is loaded) and a load starts.
    bool ShowRewardedAd(std::function<void(RewardedAdResult)> callback);
    bool IsRewardedAdReady() const;

    void RequestBanner(platform::AdMobPosition position);
    void RequestInterstitialAd();
    void RequestRewardedAd();
    void RequestRewardedAdSecond();

    const std::string& BannerAdUnitId() const { return _testMode ? TEST_BANNER : _androidBannerAdUnitId; }
    const std::string& InterstitialAdUnitId() const {
        return _testMode ? TEST_INTERSTITIAL : _androidInterstitialAdUnitId;
    }
    const std::string& RewardedAdUnitId() const { return _testMode ? TEST_REWARDED : _androidRewardedAdUnitId; }
    const std::string& RewardedAdUnitIdSecond() const {
        return _testMode ? TEST_REWARDED : _androidRewardedAdUnitIdSecond;
    }
    bool IsBannerViewVisible() const { return _isBannerViewVisible; }
    bool HasBannerView() const { return static_cast<bool>(_bannerView); }
    InitState InitializationState() const { return _initializationState; }

    engine::Event<> Initialized;
    engine::Event<> BannerViewLoaded;
    engine::Event<> BannerViewShown;
    engine::Event<> BannerViewClicked;
    engine::Event<> BannerViewLoadFailed;

    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    // Runs `action` on the main thread through the dispatcher, unless the manager is gone by
    // then. The only thing the SDK-thread handlers do.
    static void Post(const engine::Ref<AdMobManager>& self, std::function<void(AdMobManager&)> action);
    struct RewardedUnit {
        std::shared_ptr<platform::AdMobRewardedAd>& ad;
        bool& loading;
        bool& earned;
        int& retryAttempt;
    };
    RewardedUnit Unit(bool second);
    struct LoadState {
        bool& loading;
        int& retryAttempt;
    };
    // Subscribes the load handlers of a full-screen ad: a load resets its retries, a failed
    // one asks again later. Both are ignored once `current` says the ad was replaced.
    template <class Ad>
    static void WatchLoad(Ad& ad, const engine::Ref<AdMobManager>& self, std::function<bool(AdMobManager&)> current,
                          std::function<LoadState(AdMobManager&)> state, std::function<void(AdMobManager&)> request);
    void RequestRewarded(bool second);
    void ShowRewardedUnit(bool second, std::function<void(RewardedAdResult)> callback);
    void RetryLater(int& retryAttempt, std::function<void()> request);
    void AnswerInterstitial(bool shown);
    void AnswerRewarded(RewardedAdResult result);
    void UnsubscribeBanner();

    static inline const std::string TEST_BANNER = BANNER_AD_TEST_ID;
    static inline const std::string TEST_INTERSTITIAL = INTERSTITIAL_AD_TEST_ID;
    static inline const std::string TEST_REWARDED = REWARDED_AD_TEST_ID;

    bool _testMode = false;
    std::string _androidBannerAdUnitId;
    std::string _androidInterstitialAdUnitId;
    std::string _androidRewardedAdUnitId;
    std::string _androidRewardedAdUnitIdSecond;

    InitState _initializationState = InitState::NotInitialized;
    InitState _bannerInitializationState = InitState::NotInitialized;
    std::shared_ptr<platform::AdMobBannerView> _bannerView;
    std::shared_ptr<platform::AdMobInterstitialAd> _interstitialAd;
    std::shared_ptr<platform::AdMobRewardedAd> _rewardedAd;
    std::shared_ptr<platform::AdMobRewardedAd> _rewardedAdSecond;
    platform::AdMobPosition _bannerViewPosition = platform::AdMobPosition::Bottom;
    bool _isBannerAdLoaded = false;
    bool _isBannerViewVisible = false;
    bool _isInterstitialAdLoading = false;
    bool _isRewardedAdLoading = false;
    bool _isRewardedAdLoadingSecond = false;
    bool _isRewardedAdRewardEarned = false;
    bool _isRewardedAdRewardEarnedSecond = false;
    std::function<void(bool)> _interstitialAdCallback;
    std::function<void(RewardedAdResult)> _rewardedAdCallback;
    int _retryAttemptBannerView = 0;
    int _retryAttemptInterstitialAd = 0;
    int _retryAttemptRewardedAd = 0;
    int _retryAttemptRewardedAdSecond = 0;
};

}  // namespace DoredUvuraz::TavioLibs::AdsManager::Core
