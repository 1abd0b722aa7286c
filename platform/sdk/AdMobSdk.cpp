/*
 * Simulates ad objects that callers own through shared pointers and that load, show and report by
 * themselves. Their methods change flags at once and pass the later outcome to Report, which runs
 * a state change on the main thread and then the event on the SDK thread, so listeners must expect
 * to be called off the main thread. The shared State holds the start-up flags, the request
 * configuration and weak references to the banners. Loads fill only if start-up has completed by
 * the time they end.
 */
#include "platform/sdk/AdMobSdk.h"

#include <type_traits>
#include <utility>

#include "engine/Runtime.h"
#include "platform/sdk/AdNetworkSimulator.h"

namespace platform {
namespace {

struct State {
    bool initializing = false;
    bool initialized = false;
    AdMobRequestConfiguration configuration;
    std::vector<std::weak_ptr<AdMobBannerView>> banners;
};

State& Get() {
    static State state;
    return state;
}

void Record(const char* call) { AdNetworkSimulator::RecordCall(AdNetwork::AdMob, call); }

double FillSeconds() { return AdNetworks::Timings(AdNetwork::AdMob).fillSeconds; }
double ShowSeconds() { return AdNetworks::Timings(AdNetwork::AdMob).showSeconds; }
bool Fills() { return Get().initialized && AdNetworks::Fill(AdNetwork::AdMob); }

// After `seconds`: `apply` changes the object's state on the main thread, then `raise` reports
// it on the SDK thread; both are skipped when the object is gone or `apply` answers false.
template <class Ad>
void Report(double seconds, const std::shared_ptr<Ad>& ad, std::function<bool(Ad&)> apply,
            std::function<void(Ad&)> raise) {
    // Carries the answer of `apply` from the first job to the second, which therefore has to run
    // after it. It starts false, so nothing is raised if the object was already gone. The jobs
    // hold only weak pointers and do not keep an ad alive.
    auto go = std::make_shared<bool>(false);
    std::weak_ptr<Ad> weak = ad;
    AdNetworkSimulator::Schedule(seconds, AdCallbackThread::Main, [weak, go, apply = std::move(apply)] {
        if (auto a = weak.lock()) *go = apply(*a);
    });
    AdNetworkSimulator::Schedule(seconds, AdCallbackThread::Sdk, [weak, go, raise = std::move(raise)] {
        if (auto a = weak.lock(); a && *go) raise(*a);
    });
}

// The end of a load on the main thread; false (nothing to report) when the object was destroyed
// meanwhile.
bool FinishLoad(bool destroyed, bool& loading, bool& loaded) {
    if (destroyed) return false;
    loading = false;
    // Decided when the load ends, not when it was requested. The result true means there is
    // something to report, which includes a load that did not fill.
    loaded = Fills();
    return true;
}

const AdMobError NO_FILL{3, "No fill"};
const AdMobError NOT_READY{4, "The ad is not ready to be shown"};
const AdMobError DISPLAY_FAILED{5, "The ad failed to display"};

}  // namespace

AdMobAdSize AdMobAdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) {
    // Only the FullWidth marker is replaced: a width of 320 gives 320 by 56, FullWidth gives 360
    // by 56.
    return AdMobAdSize{width == FullWidth ? 360 : width, 56};
}

void MobileAds::SetiOSAppPauseOnBackground(bool) {}
void MobileAds::SetRequestConfiguration(const AdMobRequestConfiguration& configuration) {
    Get().configuration = configuration;
}

void MobileAds::Initialize(std::function<void(const AdMobInitializationStatus&)> onInitComplete) {
    Record("Initialize");
    Get().initializing = true;
    const double seconds = AdNetworks::Timings(AdNetwork::AdMob).initializeSeconds;
    // Scheduled before the SDK-thread job with the same delay, so that IsInitialized is meant to
    // be true by the time the completion callback runs. Each call to Initialize schedules its own
    // callback.
    AdNetworkSimulator::Schedule(seconds, AdCallbackThread::Main, [] {
        Get().initializing = false;
        Get().initialized = true;
    });
    AdNetworkSimulator::Schedule(seconds, AdCallbackThread::Sdk, [onInitComplete = std::move(onInitComplete)] {
        if (onInitComplete) onInitComplete(AdMobInitializationStatus{});
    });
}

bool MobileAds::IsInitialized() { return Get().initialized; }
AdMobRequestConfiguration MobileAds::RequestConfiguration() { return Get().configuration; }

bool MobileAds::IsAnyBannerShowing() {
    // Released banners leave expired entries behind, which fail to lock and are skipped.
    for (const auto& weak : Get().banners)
        if (auto banner = weak.lock(); banner && banner->IsShowing()) return true;
    return false;
}

void MobileAds::Reset() { Get() = State{}; }

// ---- Banner view ------------------------------------------------------------------------

AdMobBannerView::AdMobBannerView(std::string adUnitId, AdMobAdSize size, AdMobPosition position)
    : _adUnitId(std::move(adUnitId)), _size(size), _position(position) {}

std::shared_ptr<AdMobBannerView> AdMobBannerView::Create(const std::string& adUnitId, AdMobAdSize size,
                                                         AdMobPosition position) {
    // LoadAd and Click call shared_from_this, which throws unless a shared pointer owns the
    // banner. The list keeps only a weak reference, so the caller's pointer keeps it alive.
    auto banner = std::make_shared<AdMobBannerView>(adUnitId, size, position);
    Get().banners.push_back(banner);
    return banner;
}

void AdMobBannerView::LoadAd(const AdMobRequest&) {
    Record("LoadBanner");
    // A loaded banner may load again as a refresh; a full-screen ad may not.
    if (_destroyed || _loading) return;
    _loading = true;
    // The type is spelled out because it cannot be deduced from lambdas passed as std::function
    // parameters.
    Report<AdMobBannerView>(
        FillSeconds(), shared_from_this(),
        [](AdMobBannerView& b) { return FinishLoad(b._destroyed, b._loading, b._loaded); },
        [](AdMobBannerView& b) {
            if (b._loaded) b.OnBannerAdLoaded.Invoke();
            else b.OnBannerAdLoadFailed.Invoke(NO_FILL);
        });
}

void AdMobBannerView::Show() {
    Record("ShowBanner");
    _showing = true;
}

void AdMobBannerView::Hide() {
    Record("HideBanner");
    _showing = false;
}

void AdMobBannerView::Destroy() {
    Record("DestroyBanner");
    // Makes a pending load end without an event and later loads do nothing.
    _destroyed = true;
    _showing = false;
}

void AdMobBannerView::Click(double seconds) {
    if (!IsShowing()) return;
    // Checked when each event is due, so a banner destroyed after opening but before `seconds`
    // have passed raises no OnAdClosed.
    auto alive = [](AdMobBannerView& b) { return !b._destroyed; };
    Report<AdMobBannerView>(0, shared_from_this(), alive, [](AdMobBannerView& b) { b.OnAdOpening.Invoke(); });
    Report<AdMobBannerView>(seconds, shared_from_this(), alive, [](AdMobBannerView& b) { b.OnAdClosed.Invoke(); });
}

// ---- Full-screen ads --------------------------------------------------------------------

// The calls each format records.
template <class Self>
struct FullScreenCalls;
// The primary template has no definition, so a format without its own specialization fails to
// compile.
template <>
struct FullScreenCalls<AdMobInterstitialAd> {
    static constexpr const char* LOAD = "LoadInterstitial";
    static constexpr const char* SHOW = "ShowInterstitial";
};
template <>
struct FullScreenCalls<AdMobRewardedAd> {
    static constexpr const char* LOAD = "LoadRewardedAd";
    static constexpr const char* SHOW = "ShowRewardedAd";
};

template <class Self>
void AdMobFullScreenAd<Self>::LoadAd(const AdMobRequest&) {
    Record(FullScreenCalls<Self>::LOAD);
    if (_destroyed || _loading || _loaded) return;
    _loading = true;
    Report<Self>(
        FillSeconds(), this->shared_from_this(),
        [](Self& a) { return FinishLoad(a._destroyed, a._loading, a._loaded); },
        [](Self& a) {
            if (a._loaded) a.OnAdLoaded.Invoke();
            else a.OnAdFailedToLoad.Invoke(NO_FILL);
        });
}

template <class Self>
void AdMobFullScreenAd<Self>::Show() {
    Record(FullScreenCalls<Self>::SHOW);
    auto always = [](Self&) { return true; };
    // Taken before `_loaded` is cleared below. A failed display uses up the load but leaves
    // `_shown` false, so the object can load and be shown again.
    const bool ready = _loaded && !_shown && !_destroyed;
    const bool fails = AdNetworks::FailToDisplay(AdNetwork::AdMob);
    _loaded = false;
    if (!ready || fails) {
        const AdMobError error = ready ? DISPLAY_FAILED : NOT_READY;
        Report<Self>(0, this->shared_from_this(), always,
                     [error](Self& a) { a.OnAdFailedToShow.Invoke(error); });
        return;
    }
    // Not set back here or in LoadAd: after a successful show, another load may fill, but the next
    // Show still reports NOT_READY.
    _shown = true;
    Report<Self>(0, this->shared_from_this(), always, [](Self& a) {
        a.OnAdOpening.Invoke();
        // The value is in millionths, with any fraction cut off: revenue of 0.5 becomes 500000. It
        // is read when the event is raised, not when Show is called.
        a.OnPaidEvent.Invoke(AdMobAdValue{static_cast<long long>(AdNetworks::ImpressionRevenue() * 1e6), "USD"});
    });
    // OnUserEarnedReward is used only for the rewarded type, and its report is scheduled before
    // the closing one with the same delay.
    if constexpr (std::is_same_v<Self, AdMobRewardedAd>) {
        if (AdNetworks::ViewerEarnsReward(AdNetwork::AdMob))
            Report<Self>(ShowSeconds(), this->shared_from_this(), always,
                         [](Self& a) { a.OnUserEarnedReward.Invoke(AdMobReward{"reward", 1}); });
    }
    Report<Self>(ShowSeconds(), this->shared_from_this(), always, [](Self& a) { a.OnAdClosed.Invoke(); });
}

// The member templates are defined in this source file, so other files can link only to the
// formats instantiated here. A new format needs a line here and a FullScreenCalls specialization.
template class AdMobFullScreenAd<AdMobInterstitialAd>;
template class AdMobFullScreenAd<AdMobRewardedAd>;

}  // namespace platform

ZERBIN_ENGINE_SYSTEM(AdMobSdk, [] { platform::MobileAds::Reset(); }, [] { platform::MobileAds::Reset(); })
