#pragma once
// Stand-in for the backfill network's SDK: start-up, banner views, interstitial and rewarded
// ad objects with their events. Like the real SDK it reports on its own thread: every event
// of an ad object, and the start-up completion, is raised on the SDK thread (see
// platform/AdNetworkSimulator.h). Receivers must hand what they do to the main thread. Ad
// objects are made with Create and shared; an event is dropped when its object is gone or
// destroyed. Any ad unit id is accepted and none is logged.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Event.h"

namespace platform {

enum class AdMobPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class AdMobChildDirectedTreatment { Unspecified, False, True };

struct AdMobAdSize {
    static constexpr int FullWidth = -1;
    int Width = 320;
    int Height = 50;
    // The anchored adaptive banner size for the current orientation at `width` (FullWidth:
    // the screen's width).
    static AdMobAdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width);
};

struct AdMobRequest {
    class Builder {
    public:
        AdMobRequest Build() const { return {}; }
    };
};

struct AdMobRequestConfiguration {
    AdMobChildDirectedTreatment TagForChildDirectedTreatment = AdMobChildDirectedTreatment::Unspecified;
};

struct AdMobInitializationStatus {};

struct AdMobError {
    int Code = 0;
    std::string Message;
};

struct AdMobReward {
    std::string Type;
    double Amount = 0;
};

struct AdMobAdValue {
    long long ValueMicros = 0;
    std::string CurrencyCode;
};

class MobileAds {
public:
    static void SetiOSAppPauseOnBackground(bool pause);
    static void SetRequestConfiguration(const AdMobRequestConfiguration& configuration);
    // Completes on the SDK thread once the SDK has started.
    static void Initialize(std::function<void(const AdMobInitializationStatus&)> onInitComplete);

    // ---- Tests ---------------------------------------------------------------------------
    static bool IsInitialized();
    static AdMobRequestConfiguration RequestConfiguration();
    static bool IsAnyBannerShowing();
    static void Reset();
};

class AdMobBannerView : public std::enable_shared_from_this<AdMobBannerView> {
public:
    static std::shared_ptr<AdMobBannerView> Create(const std::string& adUnitId, AdMobAdSize size,
                                                   AdMobPosition position);
    void LoadAd(const AdMobRequest& request);
    void Show();
    void Hide();
    void Destroy();

    engine::Event<> OnBannerAdLoaded;
    engine::Event<const AdMobError&> OnBannerAdLoadFailed;
    engine::Event<> OnAdOpening;  // the player tapped the banner
    engine::Event<> OnAdClosed;   // the player came back from the banner's page

    // ---- Tests ---------------------------------------------------------------------------
    const std::string& AdUnitId() const { return _adUnitId; }
    AdMobPosition Position() const { return _position; }
    AdMobAdSize Size() const { return _size; }
    bool IsLoaded() const { return _loaded; }
    bool IsShowing() const { return _showing && _loaded && !_destroyed; }
    bool IsDestroyed() const { return _destroyed; }
    // The player taps the banner and comes back after `seconds`.
    void Click(double seconds = 1);

    AdMobBannerView(std::string adUnitId, AdMobAdSize size, AdMobPosition position);

private:
    std::string _adUnitId;
    AdMobAdSize _size;
    AdMobPosition _position;
    bool _loading = false;
    bool _loaded = false;
    bool _showing = true;  // a banner view shows itself when it loads unless hidden
    bool _destroyed = false;
};

// What interstitial and rewarded ad objects share: one load at a time, one show per load, and
// the full-screen events. `Self` is the format's own class.
template <class Self>
class AdMobFullScreenAd : public std::enable_shared_from_this<Self> {
public:
    static std::shared_ptr<Self> Create(const std::string& adUnitId) {
        return std::make_shared<Self>(adUnitId);
    }
    void LoadAd(const AdMobRequest& request);
    bool IsLoaded() const { return _loaded; }
    void Show();
    void Destroy() { _destroyed = true; }

    engine::Event<> OnAdLoaded;
    engine::Event<const AdMobError&> OnAdFailedToLoad;
    engine::Event<const AdMobError&> OnAdFailedToShow;
    engine::Event<> OnAdOpening;
    engine::Event<> OnAdClosed;
    engine::Event<const AdMobAdValue&> OnPaidEvent;

    const std::string& AdUnitId() const { return _adUnitId; }

protected:
    explicit AdMobFullScreenAd(std::string adUnitId) : _adUnitId(std::move(adUnitId)) {}

    std::string _adUnitId;
    bool _loading = false;
    bool _loaded = false;
    bool _shown = false;
    bool _destroyed = false;
};

class AdMobInterstitialAd : public AdMobFullScreenAd<AdMobInterstitialAd> {
public:
    explicit AdMobInterstitialAd(std::string adUnitId) : AdMobFullScreenAd(std::move(adUnitId)) {}
};

class AdMobRewardedAd : public AdMobFullScreenAd<AdMobRewardedAd> {
public:
    // Raised before OnAdClosed when the viewer watched long enough.
    engine::Event<const AdMobReward&> OnUserEarnedReward;

    explicit AdMobRewardedAd(std::string adUnitId) : AdMobFullScreenAd(std::move(adUnitId)) {}
};

}  // namespace platform
