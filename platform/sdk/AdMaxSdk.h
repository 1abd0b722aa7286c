#pragma once
// Stand-in for the MAX mediation SDK: start-up, banners, interstitials and rewarded ads per ad
// unit, local extra parameters, and the SDK's callbacks, which it delivers on the main thread
// at the start of a frame. Loads fill after the network's fill time unless the network is told
// not to fill (platform/AdNetworks.h); full-screen ads stay up for the show time. Any ad unit
// id is accepted; ids and the SDK key are never logged.
#include <map>
#include <string>

#include "engine/Event.h"

namespace platform {

enum class MaxBannerPosition { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight };

struct MaxColor {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const MaxColor&) const = default;
};

struct MaxAdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;  // "BANNER", "INTER", "REWARDED"
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0;
};

struct MaxErrorInfo {
    int Code = 0;
    std::string Message;
};

struct MaxReward {
    std::string Label;
    int Amount = 0;
};

struct MaxSdkConfiguration {
    bool IsSuccessfullyInitialized = true;
};

enum class MaxAdKind { Banner, Interstitial, Rewarded };

// The callbacks of one ad format, by ad unit id. Every format reports loads and paid
// impressions; full-screen formats also report being displayed, failing to display and being
// hidden; the rewarded format also reports its reward.
template <MaxAdKind KIND>
struct MaxAdFormatCallbacks {
    static inline engine::Event<const std::string&, const MaxAdInfo&> OnAdLoadedEvent;
    static inline engine::Event<const std::string&, const MaxErrorInfo&> OnAdLoadFailedEvent;
    static inline engine::Event<const std::string&, const MaxAdInfo&> OnAdRevenuePaidEvent;
    static void Clear() {
        OnAdLoadedEvent.Clear();
        OnAdLoadFailedEvent.Clear();
        OnAdRevenuePaidEvent.Clear();
    }
    static void RemoveOwner(const void* owner) {
        OnAdLoadedEvent.RemoveOwner(owner);
        OnAdLoadFailedEvent.RemoveOwner(owner);
        OnAdRevenuePaidEvent.RemoveOwner(owner);
    }
};

template <MaxAdKind KIND>
struct MaxFullScreenCallbacks : MaxAdFormatCallbacks<KIND> {
    static inline engine::Event<const std::string&, const MaxAdInfo&> OnAdDisplayedEvent;
    static inline engine::Event<const std::string&, const MaxErrorInfo&, const MaxAdInfo&> OnAdDisplayFailedEvent;
    static inline engine::Event<const std::string&, const MaxAdInfo&> OnAdHiddenEvent;
    static void Clear() {
        MaxAdFormatCallbacks<KIND>::Clear();
        OnAdDisplayedEvent.Clear();
        OnAdDisplayFailedEvent.Clear();
        OnAdHiddenEvent.Clear();
    }
    static void RemoveOwner(const void* owner) {
        MaxAdFormatCallbacks<KIND>::RemoveOwner(owner);
        OnAdDisplayedEvent.RemoveOwner(owner);
        OnAdDisplayFailedEvent.RemoveOwner(owner);
        OnAdHiddenEvent.RemoveOwner(owner);
    }
};

// The SDK's callbacks. Listeners are cleared with every new engine runtime.
struct MaxSdkCallbacks {
    static inline engine::Event<const MaxSdkConfiguration&> OnSdkInitializedEvent;
    struct Banner : MaxAdFormatCallbacks<MaxAdKind::Banner> {
        static inline engine::Event<const std::string&, const MaxAdInfo&> OnAdClickedEvent;
    };
    struct Interstitial : MaxFullScreenCallbacks<MaxAdKind::Interstitial> {};
    struct Rewarded : MaxFullScreenCallbacks<MaxAdKind::Rewarded> {
        static inline engine::Event<const std::string&, const MaxReward&, const MaxAdInfo&> OnAdReceivedRewardEvent;
    };
    static void Clear();
};

class MaxSdk {
public:
    static void SetSdkKey(const std::string& sdkKey);
    static void SetHasUserConsent(bool hasUserConsent);
    static void SetDoNotSell(bool doNotSell);
    static void SetCreativeDebuggerEnabled(bool enabled);
    static void InitializeSdk();
    static bool IsInitialized();
    static void ShowMediationDebugger();

    static void CreateBanner(const std::string& adUnitId, MaxBannerPosition position);
    static void SetBannerBackgroundColor(const std::string& adUnitId, MaxColor color);
    static void LoadBanner(const std::string& adUnitId);
    static void ShowBanner(const std::string& adUnitId);
    static void HideBanner(const std::string& adUnitId);
    static void DestroyBanner(const std::string& adUnitId);
    static void SetBannerPlacement(const std::string& adUnitId, const std::string& placement);
    static void SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);

    static void LoadInterstitial(const std::string& adUnitId);
    static bool IsInterstitialReady(const std::string& adUnitId);
    static void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "",
                                 const std::string& customData = "");
    static void SetInterstitialLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                                   const std::string& value);

    static void LoadRewardedAd(const std::string& adUnitId);
    static bool IsRewardedAdReady(const std::string& adUnitId);
    static void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "",
                               const std::string& customData = "");
    static void SetRewardedAdLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                                 const std::string& value);

    // ---- Tests ---------------------------------------------------------------------------
    static bool IsSdkKeySet();
    static bool BannerExists(const std::string& adUnitId);
    static bool IsBannerShowing(const std::string& adUnitId);
    static MaxBannerPosition BannerPositionOf(const std::string& adUnitId);
    static MaxColor BannerBackgroundColor(const std::string& adUnitId);
    static std::string BannerPlacement(const std::string& adUnitId);
    static std::map<std::string, std::string> LocalExtraParameters(MaxAdKind kind, const std::string& adUnitId);
    // The player taps the banner.
    static void ClickBanner(const std::string& adUnitId);
    static bool IsFullScreenAdShowing();

    static void Reset();
};

}  // namespace platform
