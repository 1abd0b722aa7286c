#pragma once
// Stand-in for the bidding service's SDK: start-up (which reports itself initialized after
// the network's start time), its settings, and banner, video and interstitial bid requests
// whose success or failure callbacks arrive on the main thread after the fill time. The app
// id and slot ids are accepted as they are and never logged.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class AmazonMraidPolicy { Auto, Custom, Dfp };
enum class AmazonAdNetwork { Max, AdMob, Other };

struct AmazonAdNetworkInfo {
    AmazonAdNetwork Network = AmazonAdNetwork::Other;
};

struct AmazonAdResponse {
    std::string BidData;
};

struct AmazonAdError {
    int Code = 0;
    std::string Message;
};

class AmazonAds {
public:
    static void Initialize(const std::string& appId);
    static bool IsInitialized();
    static void SetMRAIDPolicy(AmazonMraidPolicy policy);
    static void SetAdNetworkInfo(const AmazonAdNetworkInfo& info);
    static void SetMRAIDSupportedVersions(const std::vector<std::string>& versions);
    static void EnableTesting(bool enabled);
    static void EnableLogging(bool enabled);

    // ---- Tests ---------------------------------------------------------------------------
    static AmazonMraidPolicy MraidPolicy();
    static AmazonAdNetworkInfo AdNetworkInfo();
    static std::vector<std::string> MraidSupportedVersions();
    static bool TestingEnabled();
    static bool LoggingEnabled();
    static void Reset();
};

// One bid request; LoadAd asks for a bid and calls onSuccess or onFailure later.
class AmazonAdRequest {
public:
    virtual ~AmazonAdRequest();
    void LoadAd();
    // Stops the request from reporting (the banner request's fetch manager).
    void DestroyFetchManager();

    std::function<void(const AmazonAdResponse&)> onSuccess;
    std::function<void(const AmazonAdError&)> onFailure;

    const std::string& SlotId() const { return _slotId; }
    int Width() const { return _width; }
    int Height() const { return _height; }

protected:
    AmazonAdRequest(const char* kind, int width, int height, std::string slotId);

private:
    const char* _kind;
    int _width;
    int _height;
    std::string _slotId;
    std::shared_ptr<bool> _live = std::make_shared<bool>(true);
};

class AmazonBannerAdRequest : public AmazonAdRequest {
public:
    AmazonBannerAdRequest(int width, int height, std::string slotId)
        : AmazonAdRequest("RequestBannerBid", width, height, std::move(slotId)) {}
};

class AmazonVideoAdRequest : public AmazonAdRequest {
public:
    AmazonVideoAdRequest(int width, int height, std::string slotId)
        : AmazonAdRequest("RequestVideoBid", width, height, std::move(slotId)) {}
};

class AmazonInterstitialAdRequest : public AmazonAdRequest {
public:
    explicit AmazonInterstitialAdRequest(std::string slotId)
        : AmazonAdRequest("RequestInterstitialBid", 0, 0, std::move(slotId)) {}
};

}  // namespace platform
