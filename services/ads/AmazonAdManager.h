#pragma once
// The bidder that feeds the primary network: once the primary network runs it starts the
// bidding SDK, waits (polling each second of real time) until it reports itself initialized,
// asks for a bid per format once per run and attaches the bid, or the bidding error, to the
// primary network's ad unit before that unit loads. The app id and slot ids are service
// settings, never logged.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Task.h"
#include "platform/sdk/AdAmazonSdk.h"

namespace DoredUvuraz::TavioLibs::AdsManager::Core {

class MaxAdManager;

class AmazonAdManager : public engine::Component {
    ZERBIN_COMPONENT(AmazonAdManager)
public:
    static constexpr const char* APP_ID_SETTING = "ZERBIN_AMAZON_APP_ID";
    static constexpr const char* BANNER_SLOT_ID_SETTING = "ZERBIN_AMAZON_BANNER_SLOT_ID";
    static constexpr const char* REWARDED_VIDEO_SLOT_ID_SETTING = "ZERBIN_AMAZON_REWARDED_VIDEO_SLOT_ID";
    static constexpr const char* INTERSTITIAL_SLOT_ID_SETTING = "ZERBIN_AMAZON_INTERSTITIAL_SLOT_ID";

    // Completes with true once the bids were requested.
    engine::Task<bool> Init(bool initializeBannerView, bool initializeInterstitial, MaxAdManager* maxAdManager);

    const std::string& AppId() const { return _androidAppId; }
    const std::string& BannerSlotId() const { return _androidBannerSlotId; }
    const std::string& RewardedVideoSlotId() const { return _androidRewardedVideoSlotId; }
    const std::string& InterstitialSlotId() const { return _androidInterstitialSlotId; }

    void Awake() override;
    void Fields(engine::FieldVisitor& f) override;

    // The once-per-run bid flags start again (each new engine runtime).
    static void ResetStatics();

private:
    void RequestBannerBid();
    void RequestRewardedVideoBid();
    void RequestInterstitialBid();
    void CreateMaxBannerAd();
    void LoadMaxRewardedAd();
    void LoadMaxInterstitialAd();
    // How a full-screen format's bid reaches the primary network.
    struct FullScreenBid;
    static const FullScreenBid REWARDED_BID;
    static const FullScreenBid INTERSTITIAL_BID;
    // Attaches the bid, or the bidding error, to the primary network's ad unit of the format,
    // then loads that unit; `request` then asks for its bid.
    void WatchBid(platform::AmazonAdRequest& request, const FullScreenBid& bid);

    bool _testMode = false;
    bool _showAmazonInterstitial = false;
    std::string _androidAppId;
    std::string _androidBannerSlotId;
    std::string _androidRewardedVideoSlotId;
    std::string _androidInterstitialSlotId;

    engine::Ref<MaxAdManager> _maxAdManager;
    std::unique_ptr<platform::AmazonBannerAdRequest> _bannerAdRequest;
    std::unique_ptr<platform::AmazonInterstitialAdRequest> _interstitialAdRequest;
    std::unique_ptr<platform::AmazonVideoAdRequest> _rewardedVideoAdRequest;

    static inline bool s_isRewardedAdInitialized = false;
    static inline bool s_isInterstitialAdInitialized = false;
};

}  // namespace DoredUvuraz::TavioLibs::AdsManager::Core
