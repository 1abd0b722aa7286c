/*
 * Fetches Amazon bids and hands them to the MAX SDK, which loads the actual ads. Init starts the
 * Amazon SDK, waits for it and then requests a bid for each enabled format. Whether a bid succeeds
 * or fails, its handler stores the outcome as an extra parameter on the MAX ad unit and then
 * creates the banner or loads the full-screen ad, so a failed bid does not cost the ad. Two static
 * flags limit the rewarded and interstitial bids to one request each until ResetStatics.
 */
#include "services/ads/AmazonAdManager.h"

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "platform/sdk/AdMaxSdk.h"
#include "platform/ServiceSettings.h"
#include "services/ads/MaxAdManager.h"

namespace DoredUvuraz::TavioLibs::AdsManager::Core {

using platform::AmazonAds;
using platform::MaxAdKind;
using platform::MaxSdk;

ZERBIN_REGISTER_COMPONENT(AmazonAdManager)

namespace {
// Exactly one of the two keys is written per bid result: the bid data on success, the error
// message on failure.
constexpr const char* AMAZON_AD_RESPONSE = "amazon_ad_response";
constexpr const char* AMAZON_AD_ERROR = "amazon_ad_error";
}  // namespace

void AmazonAdManager::Awake() {
    _androidAppId = platform::ServiceSettings::Get(APP_ID_SETTING);
    _androidBannerSlotId = platform::ServiceSettings::Get(BANNER_SLOT_ID_SETTING);
    _androidRewardedVideoSlotId = platform::ServiceSettings::Get(REWARDED_VIDEO_SLOT_ID_SETTING);
    _androidInterstitialSlotId = platform::ServiceSettings::Get(INTERSTITIAL_SLOT_ID_SETTING);
}

void AmazonAdManager::Fields(engine::FieldVisitor& f) {
    f("_testMode", _testMode);
    f("_showAmazonInterstitial", _showAmazonInterstitial);
}

// The flags are static and outlive a component, so a new instance in the same run would skip its
// bids and load directly unless they are cleared.
void AmazonAdManager::ResetStatics() {
    s_isRewardedAdInitialized = false;
    s_isInterstitialAdInitialized = false;
}

engine::Task<bool> AmazonAdManager::Init(bool initializeBannerView, bool initializeInterstitial,
                                         MaxAdManager* maxAdManager) {
    // Stored before any bid is requested, because the bid handlers look up the ad unit ids through
    // it. No request below the wait is sent until the SDK reports that it is initialized.
    _maxAdManager = maxAdManager;
    AmazonAds::Initialize(AppId());
    AmazonAds::SetMRAIDPolicy(platform::AmazonMraidPolicy::Custom);
    AmazonAds::SetAdNetworkInfo(platform::AmazonAdNetworkInfo{platform::AmazonAdNetwork::Max});
    AmazonAds::SetMRAIDSupportedVersions({"1.0", "2.0", "3.0"});
    while (!AmazonAds::IsInitialized()) co_await engine::Delay(1000);

    RequestRewardedVideoBid();
    if (initializeBannerView) RequestBannerBid();
    // Both the caller's argument and the component's own field have to be true, and the field is
    // false by default.
    if (initializeInterstitial && _showAmazonInterstitial) RequestInterstitialBid();
    if (_testMode) {
        AmazonAds::EnableTesting(true);
        AmazonAds::EnableLogging(true);
    }
    engine::Log::Info("========> AMAZON MAX SDK INITIALIZED");
    co_return true;
}

// The banner has no once-per-run flag, so each call asks for a new bid. The previous request's
// fetch manager is destroyed before the request object is replaced.
void AmazonAdManager::RequestBannerBid() {
    if (_bannerAdRequest) _bannerAdRequest->DestroyFetchManager();
    _bannerAdRequest = std::make_unique<platform::AmazonBannerAdRequest>(320, 50, BannerSlotId());
    _bannerAdRequest->onSuccess = [this](const platform::AmazonAdResponse& response) {
        engine::Log::Info("=== Amazon Banner Request SUCCESS");
        MaxSdk::SetBannerLocalExtraParameter(_maxAdManager ? _maxAdManager->BannerAdUnitId() : "", AMAZON_AD_RESPONSE,
                                             response.BidData);
        CreateMaxBannerAd();
    };
    // Ends in the same banner creation as success, only with the error attached instead of a bid.
    _bannerAdRequest->onFailure = [this](const platform::AmazonAdError& error) {
        engine::Log::Info("=== Amazon Banner Request FAILED");
        MaxSdk::SetBannerLocalExtraParameter(_maxAdManager ? _maxAdManager->BannerAdUnitId() : "", AMAZON_AD_ERROR,
                                             error.Message);
        CreateMaxBannerAd();
    };
    _bannerAdRequest->LoadAd();
}

void AmazonAdManager::CreateMaxBannerAd() {
    if (!_maxAdManager) return;
    MaxSdk::CreateBanner(_maxAdManager->BannerAdUnitId(), platform::MaxBannerPosition::BottomCenter);
    MaxSdk::SetBannerPlacement(_maxAdManager->BannerAdUnitId(), "MY_BANNER_PLACEMENT");
}

// Describes what differs between the two full-screen formats, so WatchBid can handle both: the MAX
// function that takes the parameter, the accessor for the ad unit id, the method that loads the
// unit and the optional log texts.
struct AmazonAdManager::FullScreenBid {
    void (*attach)(const std::string& adUnitId, const std::string& key, const std::string& value);
    const std::string& (MaxAdManager::*adUnitId)() const;
    void (AmazonAdManager::*load)();
    const char* loadedLog;  // null: nothing is logged
    const char* failedLog;  // followed by the error's message; null: nothing is logged
};

const AmazonAdManager::FullScreenBid AmazonAdManager::REWARDED_BID{
    &MaxSdk::SetRewardedAdLocalExtraParameter, &MaxAdManager::RewardedAdUnitId, &AmazonAdManager::LoadMaxRewardedAd,
    "========> AMAZON REWARDED VIDEO LOADED", "========> AMAZON REWARDED VIDEO LOADING FAILED ===> "};
const AmazonAdManager::FullScreenBid AmazonAdManager::INTERSTITIAL_BID{
    &MaxSdk::SetInterstitialLocalExtraParameter, &MaxAdManager::InterstitialAdUnitId,
    &AmazonAdManager::LoadMaxInterstitialAd, nullptr, nullptr};

// The handlers keep `bid` by reference, so it has to live as long as the request. The two static
// constants above do; a temporary would leave the handlers with a dangling reference.
void AmazonAdManager::WatchBid(platform::AmazonAdRequest& request, const FullScreenBid& bid) {
    request.onSuccess = [this, &bid](const platform::AmazonAdResponse& response) {
        // If the MAX manager is gone, the parameter is skipped, and the load method called next
        // returns without doing anything as well.
        if (MaxAdManager* max = _maxAdManager.Get()) bid.attach((max->*bid.adUnitId)(), AMAZON_AD_RESPONSE,
                                                                 response.BidData);
        (this->*bid.load)();
        if (bid.loadedLog) engine::Log::Info(bid.loadedLog);
    };
    request.onFailure = [this, &bid](const platform::AmazonAdError& error) {
        if (MaxAdManager* max = _maxAdManager.Get()) bid.attach((max->*bid.adUnitId)(), AMAZON_AD_ERROR,
                                                                 error.Message);
        (this->*bid.load)();
        // The error's message is appended to the text, so a message of "timeout" is logged as
        // "========> AMAZON REWARDED VIDEO LOADING FAILED ===> timeout".
        if (bid.failedLog) engine::Log::Info(bid.failedLog + error.Message);
    };
    request.LoadAd();
}

void AmazonAdManager::RequestRewardedVideoBid() {
    if (s_isRewardedAdInitialized) {
        LoadMaxRewardedAd();
        return;
    }
    // Set when the bid is requested, not when it succeeds. After a failed bid, a further call
    // therefore loads the MAX ad directly instead of bidding again.
    s_isRewardedAdInitialized = true;
    _rewardedVideoAdRequest = std::make_unique<platform::AmazonVideoAdRequest>(320, 480, RewardedVideoSlotId());
    WatchBid(*_rewardedVideoAdRequest, REWARDED_BID);
}

void AmazonAdManager::LoadMaxRewardedAd() {
    if (_maxAdManager) MaxSdk::LoadRewardedAd(_maxAdManager->RewardedAdUnitId());
}

// Follows the rewarded path with its own flag, so using up one format's bid leaves the other's
// available.
void AmazonAdManager::RequestInterstitialBid() {
    if (s_isInterstitialAdInitialized) {
        LoadMaxInterstitialAd();
        return;
    }
    s_isInterstitialAdInitialized = true;
    _interstitialAdRequest = std::make_unique<platform::AmazonInterstitialAdRequest>(InterstitialSlotId());
    WatchBid(*_interstitialAdRequest, INTERSTITIAL_BID);
}

void AmazonAdManager::LoadMaxInterstitialAd() {
    if (_maxAdManager) MaxSdk::LoadInterstitial(_maxAdManager->InterstitialAdUnitId());
}

}  // namespace DoredUvuraz::TavioLibs::AdsManager::Core

// Registers the flag reset with the engine, since static values would otherwise carry over into
// the next engine runtime of the same process.
ZERBIN_ENGINE_SYSTEM(AmazonAdManagerFlags, [] { DoredUvuraz::TavioLibs::AdsManager::Core::AmazonAdManager::ResetStatics(); }, {})
