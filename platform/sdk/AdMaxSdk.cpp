/*
 * Simulates ad units that are loaded, shown and destroyed by id, with a single State holding the
 * units and the start-up flags. Public calls change a unit at once and hand the later outcome to
 * Later, whose jobs run on the main thread, update the state where needed and then invoke the
 * MaxSdkCallbacks events. Loads go through StartLoad and full-screen shows through ShowFullScreen,
 * while banners keep a visibility flag of their own. A load that ends before start-up has
 * completed fails, so InitializeSdk belongs first.
 */
#include "platform/sdk/AdMaxSdk.h"

#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/Runtime.h"
#include "platform/sdk/AdNetworkSimulator.h"

namespace platform {
namespace {

constexpr const char* NETWORK_NAME = "SimulatedNetwork";

struct Unit {
    bool loaded = false;
    bool loading = false;
    bool showing = false;  // banners: visible
    bool created = false;  // banners: made by CreateBanner (extra parameters may come first)
    // Number of the unit's latest load; a load job carrying a different number is out of date.
    std::uint64_t generation = 0;
    MaxBannerPosition position = MaxBannerPosition::BottomCenter;
    MaxColor color;
    std::string placement;
    std::map<std::string, std::string> extras;
};

struct State {
    bool sdkKeySet = false;
    bool initializing = false;
    bool initialized = false;
    bool fullScreenShowing = false;
    std::uint64_t nextGeneration = 0;
    // Keyed by kind as well as id, so one id used for two formats gives two separate units.
    std::map<std::pair<MaxAdKind, std::string>, Unit> units;
};

State& Get() {
    static State state;
    return state;
}

// Looks up without creating; null when the unit is unknown. The pointer survives the adding of
// other units, since map nodes do not move, but not DestroyBanner on that unit or Reset.
Unit* Find(MaxAdKind kind, const std::string& id) {
    auto it = Get().units.find({kind, id});
    return it == Get().units.end() ? nullptr : &it->second;
}

// Creates the unit with default values when absent, so extra parameters can be stored before the
// first load or CreateBanner.
Unit& Ensure(MaxAdKind kind, const std::string& id) { return Get().units[{kind, id}]; }

// A banner entry that holds only extra parameters counts as missing here until CreateBanner marks
// it.
Unit* FindBanner(const std::string& id) {
    Unit* unit = Find(MaxAdKind::Banner, id);
    return unit && unit->created ? unit : nullptr;
}

const char* FormatName(MaxAdKind kind) {
    switch (kind) {
        case MaxAdKind::Banner: return "BANNER";
        case MaxAdKind::Interstitial: return "INTER";
        case MaxAdKind::Rewarded: return "REWARDED";
    }
    return "";
}

MaxAdInfo Info(MaxAdKind kind, const std::string& id, const std::string& placement = "", double revenue = 0) {
    return MaxAdInfo{id, FormatName(kind), NETWORK_NAME, placement, revenue};
}

void Record(const char* call) { AdNetworkSimulator::RecordCall(AdNetwork::Max, call); }

void Later(double seconds, std::function<void()> callback) {
    AdNetworkSimulator::Schedule(seconds, AdCallbackThread::Main, std::move(callback));
}

void StartLoad(MaxAdKind kind, const std::string& id) {
    Unit& unit = Ensure(kind, id);
    // A loaded full-screen ad is kept until it is shown, so loading it again does nothing and
    // raises no event. A loaded banner may load again as a refresh and stays loaded meanwhile.
    if (unit.loading || (kind != MaxAdKind::Banner && unit.loaded)) return;
    unit.loading = true;
    // The counter lives in State because an erased unit loses its own number. Say load 1 is
    // pending, DestroyBanner erases the unit and CreateBanner makes a new one with load 2: when
    // job 1 comes due it finds 2 instead of 1 and stops, leaving job 2 to finish the new load.
    const std::uint64_t generation = unit.generation = ++Get().nextGeneration;
    Later(AdNetworks::Timings(AdNetwork::Max).fillSeconds, [kind, id, generation] {
        Unit* u = Find(kind, id);
        if (!u || u->generation != generation) return;  // destroyed meanwhile
        u->loading = false;
        // Read when the load ends, so a load begun during start-up can still fill. A banner
        // refresh that does not fill clears `loaded`.
        const bool fills = Get().initialized && AdNetworks::Fill(AdNetwork::Max);
        u->loaded = fills;
        // Listeners may destroy or reload this unit, so `u` is not touched from here on and the
        // events get local copies.
        const MaxAdInfo info = Info(kind, id);
        const MaxErrorInfo error{204, Get().initialized ? "No fill" : "SDK not initialized"};
        // Each format's events are static members of its own type. The empty argument only carries
        // that type, and the switch below picks it from the run-time kind.
        auto report = [&](auto callbacks) {
            using Callbacks = decltype(callbacks);
            if (fills) Callbacks::OnAdLoadedEvent.Invoke(id, info);
            else Callbacks::OnAdLoadFailedEvent.Invoke(id, error);
        };
        switch (kind) {
            case MaxAdKind::Banner: report(MaxSdkCallbacks::Banner{}); break;
            case MaxAdKind::Interstitial: report(MaxSdkCallbacks::Interstitial{}); break;
            case MaxAdKind::Rewarded: report(MaxSdkCallbacks::Rewarded{}); break;
        }
    });
}

// Shows a full-screen ad: displayed and paid in the next frame, hidden after the show time
// (a rewarded ad first grants its reward when the viewer watches to the end).
template <class Callbacks>
void ShowFullScreen(MaxAdKind kind, const std::string& id, const std::string& placement) {
    Unit* unit = Find(kind, id);
    // Refused while another full-screen ad is up. In that case the unit keeps its load, because
    // only a ready ad is consumed below; a ready ad that fails to display is consumed and needs a
    // new load.
    const bool ready = unit && unit->loaded && !Get().fullScreenShowing;
    const bool fails = AdNetworks::FailToDisplay(AdNetwork::Max);
    if (ready) unit->loaded = false;  // consumed
    const MaxAdInfo info = Info(kind, id, placement, AdNetworks::ImpressionRevenue());
    if (!ready || fails) {
        const MaxErrorInfo error{-23, ready ? "Failed to display" : "Ad not ready"};
        Later(0, [id, error, info] { Callbacks::OnAdDisplayFailedEvent.Invoke(id, error, info); });
        return;
    }
    // Set now rather than in the displayed job, so a second show call in the same frame is already
    // refused.
    Get().fullScreenShowing = true;
    Later(0, [id, info] {
        Callbacks::OnAdDisplayedEvent.Invoke(id, info);
        Callbacks::OnAdRevenuePaidEvent.Invoke(id, info);
    });
    const double shown = AdNetworks::Timings(AdNetwork::Max).showSeconds;
    // Only the rewarded callbacks declare a reward event, so this branch has to be dropped at
    // compile time for interstitials.
    if constexpr (std::is_same_v<Callbacks, MaxSdkCallbacks::Rewarded>) {
        // Scheduled ahead of the hidden job with the same delay; the reward coming first relies on
        // the simulator keeping that order.
        if (AdNetworks::ViewerEarnsReward(AdNetwork::Max))
            Later(shown, [id, info] { Callbacks::OnAdReceivedRewardEvent.Invoke(id, MaxReward{"reward", 1}, info); });
    }
    Later(shown, [id, info] {
        // Cleared before the event so that a listener can show the next ad from inside it.
        Get().fullScreenShowing = false;
        Callbacks::OnAdHiddenEvent.Invoke(id, info);
    });
}

}  // namespace

// The inherited Clear functions do not cover the events that Banner and Rewarded declare
// themselves, so those are cleared by name.
void MaxSdkCallbacks::Clear() {
    OnSdkInitializedEvent.Clear();
    Banner::Clear();
    Banner::OnAdClickedEvent.Clear();
    Interstitial::Clear();
    Rewarded::Clear();
    Rewarded::OnAdReceivedRewardEvent.Clear();
}

// Keeps only whether a key was given, not the key.
void MaxSdk::SetSdkKey(const std::string& sdkKey) { Get().sdkKeySet = !sdkKey.empty(); }
void MaxSdk::SetHasUserConsent(bool) {}
void MaxSdk::SetDoNotSell(bool) {}
void MaxSdk::SetCreativeDebuggerEnabled(bool) {}

void MaxSdk::InitializeSdk() {
    Record("InitializeSdk");
    State& s = Get();
    // A repeated call is recorded but raises no second initialized event.
    if (s.initializing || s.initialized) return;
    s.initializing = true;
    Later(AdNetworks::Timings(AdNetwork::Max).initializeSeconds, [] {
        Get().initializing = false;
        Get().initialized = true;
        MaxSdkCallbacks::OnSdkInitializedEvent.Invoke(MaxSdkConfiguration{});
    });
}

bool MaxSdk::IsInitialized() { return Get().initialized; }
void MaxSdk::ShowMediationDebugger() { Record("ShowMediationDebugger"); }

void MaxSdk::CreateBanner(const std::string& adUnitId, MaxBannerPosition position) {
    Record("CreateBanner");
    // An existing banner is only moved: it starts no load and keeps its colour, placement and
    // visibility.
    if (Unit* unit = FindBanner(adUnitId)) {
        unit->position = position;
        return;
    }
    Unit& unit = Ensure(MaxAdKind::Banner, adUnitId);
    unit.created = true;
    unit.position = position;
    StartLoad(MaxAdKind::Banner, adUnitId);  // a new banner starts loading by itself
}

void MaxSdk::SetBannerBackgroundColor(const std::string& adUnitId, MaxColor color) {
    // Ignored until the banner is created, unlike extra parameters, which are stored in advance.
    if (Unit* unit = FindBanner(adUnitId)) unit->color = color;
}

void MaxSdk::LoadBanner(const std::string& adUnitId) {
    Record("LoadBanner");
    if (FindBanner(adUnitId)) StartLoad(MaxAdKind::Banner, adUnitId);
}

void MaxSdk::ShowBanner(const std::string& adUnitId) {
    Record("ShowBanner");
    Unit* unit = FindBanner(adUnitId);
    if (!unit || unit->showing) return;
    unit->showing = true;
    // Revenue is reported only when a loaded banner turns from hidden to visible. Showing it
    // before its load ends reports none, and hiding and showing a loaded banner reports again.
    if (!unit->loaded) return;
    const MaxAdInfo info = Info(MaxAdKind::Banner, adUnitId, unit->placement, AdNetworks::ImpressionRevenue());
    Later(0, [adUnitId, info] { MaxSdkCallbacks::Banner::OnAdRevenuePaidEvent.Invoke(adUnitId, info); });
}

void MaxSdk::HideBanner(const std::string& adUnitId) {
    Record("HideBanner");
    if (Unit* unit = FindBanner(adUnitId)) unit->showing = false;
}

void MaxSdk::DestroyBanner(const std::string& adUnitId) {
    Record("DestroyBanner");
    // Colour, placement and extra parameters go with the unit, and a pending load job then finds
    // nothing to report.
    Get().units.erase({MaxAdKind::Banner, adUnitId});
}

void MaxSdk::SetBannerPlacement(const std::string& adUnitId, const std::string& placement) {
    if (Unit* unit = FindBanner(adUnitId)) unit->placement = placement;
}

void MaxSdk::SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
    Ensure(MaxAdKind::Banner, adUnitId).extras[key] = value;
}

void MaxSdk::LoadInterstitial(const std::string& adUnitId) {
    Record("LoadInterstitial");
    StartLoad(MaxAdKind::Interstitial, adUnitId);
}

bool MaxSdk::IsInterstitialReady(const std::string& adUnitId) {
    const Unit* unit = Find(MaxAdKind::Interstitial, adUnitId);
    return unit && unit->loaded;
}

void MaxSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement, const std::string&) {
    Record("ShowInterstitial");
    ShowFullScreen<MaxSdkCallbacks::Interstitial>(MaxAdKind::Interstitial, adUnitId, placement);
}

void MaxSdk::SetInterstitialLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                                const std::string& value) {
    Ensure(MaxAdKind::Interstitial, adUnitId).extras[key] = value;
}

void MaxSdk::LoadRewardedAd(const std::string& adUnitId) {
    Record("LoadRewardedAd");
    StartLoad(MaxAdKind::Rewarded, adUnitId);
}

bool MaxSdk::IsRewardedAdReady(const std::string& adUnitId) {
    const Unit* unit = Find(MaxAdKind::Rewarded, adUnitId);
    return unit && unit->loaded;
}

void MaxSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement, const std::string&) {
    Record("ShowRewardedAd");
    ShowFullScreen<MaxSdkCallbacks::Rewarded>(MaxAdKind::Rewarded, adUnitId, placement);
}

void MaxSdk::SetRewardedAdLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                              const std::string& value) {
    Ensure(MaxAdKind::Rewarded, adUnitId).extras[key] = value;
}

bool MaxSdk::IsSdkKeySet() { return Get().sdkKeySet; }
bool MaxSdk::BannerExists(const std::string& adUnitId) { return FindBanner(adUnitId) != nullptr; }

bool MaxSdk::IsBannerShowing(const std::string& adUnitId) {
    const Unit* unit = FindBanner(adUnitId);
    // Both are needed: a banner shown early counts as showing only once its load has filled.
    return unit && unit->showing && unit->loaded;
}

MaxBannerPosition MaxSdk::BannerPositionOf(const std::string& adUnitId) {
    const Unit* unit = Find(MaxAdKind::Banner, adUnitId);
    return unit ? unit->position : MaxBannerPosition::BottomCenter;
}

MaxColor MaxSdk::BannerBackgroundColor(const std::string& adUnitId) {
    const Unit* unit = Find(MaxAdKind::Banner, adUnitId);
    return unit ? unit->color : MaxColor{};
}

std::string MaxSdk::BannerPlacement(const std::string& adUnitId) {
    const Unit* unit = Find(MaxAdKind::Banner, adUnitId);
    return unit ? unit->placement : std::string();
}

std::map<std::string, std::string> MaxSdk::LocalExtraParameters(MaxAdKind kind, const std::string& adUnitId) {
    const Unit* unit = Find(kind, adUnitId);
    return unit ? unit->extras : std::map<std::string, std::string>{};
}

void MaxSdk::ClickBanner(const std::string& adUnitId) {
    if (!IsBannerShowing(adUnitId)) return;
    const MaxAdInfo info = Info(MaxAdKind::Banner, adUnitId);
    Later(0, [adUnitId, info] { MaxSdkCallbacks::Banner::OnAdClickedEvent.Invoke(adUnitId, info); });
}

bool MaxSdk::IsFullScreenAdShowing() { return Get().fullScreenShowing; }

void MaxSdk::Reset() {
    Get() = State{};
    MaxSdkCallbacks::Clear();
}

}  // namespace platform

ZERBIN_ENGINE_SYSTEM(MaxSdk, [] { platform::MaxSdk::Reset(); }, [] { platform::MaxSdk::Reset(); })
