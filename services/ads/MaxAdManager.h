#pragma once
// The primary mediation network: starts its SDK, sets up banner, interstitial and rewarded
// ads, keeps them loaded (a failed load is retried after 2^min(n, 6) seconds of real time, n
// being that format's consecutive failures), shows them on request, mutes the game's music
// while a full-screen ad is up, and relays every paid impression. SDK callbacks arrive on the
// main thread. The SDK key and ad unit ids are service settings, never logged.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "platform/sdk/AdMaxSdk.h"
#include "services/ads/AdManager.h"

namespace DoredUvuraz::TavioLibs::AdsManager::Core {

class MaxAdManager : public engine::Component {
    ZERBIN_COMPONENT(MaxAdManager)
public:
    using InitState = AdManager::InitState;
    using RewardedAdResult = AdManager::RewardedAdResult;

    // Names of the service settings that hold the SDK key and the ad unit ids.
    static constexpr const char* SDK_KEY_SETTING = "ZERBIN_MAX_SDK_KEY";
    static constexpr const char* BANNER_AD_UNIT_ID_SETTING = "ZERBIN_MAX_BANNER_AD_UNIT_ID";
    static constexpr const char* INTERSTITIAL_AD_UNIT_ID_SETTING = "ZERBIN_MAX_INTERSTITIAL_AD_UNIT_ID";
    static constexpr const char* REWARDED_AD_UNIT_ID_SETTING = "ZERBIN_MAX_REWARDED_AD_UNIT_ID";

    void Init(platform::MaxBannerPosition bannerPosition, bool initializeBannerView, bool initializeInterstitialAd,
              std::function<void(bool)> audioMuteStateSetter);

    bool TryShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ShowInterstitial(std::function<void(bool)> onComplete);
    bool IsInterstitialReady() const;
    void ShowRewardedAd(std::function<void(RewardedAdResult)> rewardedAdCallback);
    bool IsRewardedReady() const;
    void ShowMediationDebugger();

    const std::string& BannerAdUnitId() const { return _androidBannerAdUnitId; }
    const std::string& InterstitialAdUnitId() const { return _androidInterstitialAdUnitId; }
    const std::string& RewardedAdUnitId() const { return _androidRewardedAdUnitId; }
    bool IsBannerAdVisible() const { return _isBannerAdVisible; }
    InitState InitializationState() const { return _initializationState; }
    InitState BannerInitializationState() const { return _bannerInitializationState; }

    engine::Event<> Initialized;
    engine::Event<> BannerAdInitialized;
    engine::Event<> BannerAdLoaded;
    engine::Event<> BannerAdLoadFailed;
    engine::Event<> BannerAdClicked;
    engine::Event<> BannerAdShown;
    engine::Event<> BannerAdDestroyed;
    engine::Event<const std::string&, const platform::MaxAdInfo&> AdRevenuePaid;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnSdkInitialized(bool initializeBannerView, bool initializeInterstitialAd);
    void InitializeBannerAds(platform::MaxBannerPosition position, const platform::MaxColor* color = nullptr);
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    // Loads the format again after 2^min(n, 6) seconds of real time, n counted up first.
    void RetryLater(int& retryAttempt, std::function<void()> load);
    void RelayRevenue(const std::string& adUnitId, const platform::MaxAdInfo& adInfo);
    void Mute(bool muted) const;
    void AnswerInterstitial(bool shown);
    void AnswerRewarded(RewardedAdResult result);

    std::string _androidBannerAdUnitId;
    std::string _androidInterstitialAdUnitId;
    std::string _androidRewardedAdUnitId;

    InitState _initializationState = InitState::NotInitialized;
    InitState _bannerInitializationState = InitState::NotInitialized;
    InitState _interstitialInitializationState = InitState::NotInitialized;
    InitState _rewardedInitializationState = InitState::NotInitialized;
    bool _isBannerAdVisible = false;
    bool _isBannerAdLoaded = false;
    bool _bannerCallbacksRegistered = false;
    platform::MaxBannerPosition _bannerPosition = platform::MaxBannerPosition::BottomCenter;
    std::function<void(bool)> _interstitialShown;
    std::function<void(RewardedAdResult)> _rewardedAdCallback;
    std::function<void(bool)> _audioMuteStateSetter;
    bool _isRewarded = false;
    int _retryAttemptBanner = 0;
    int _retryAttemptInterstitial = 0;
    int _retryAttemptRewarded = 0;
};

}  // namespace DoredUvuraz::TavioLibs::AdsManager::Core
