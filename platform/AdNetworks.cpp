/*
 * Holds the settings that steer the simulated ad networks: one set per network and a single
 * revenue figure for all of them. Every public call takes the same mutex and copies values in or
 * out, so no caller keeps a reference to the shared state.
 */
#include "platform/AdNetworks.h"

#include <array>
#include <mutex>

namespace platform {
namespace {

struct NetworkState {
    bool fill = true;
    bool failToDisplay = false;
    bool viewerEarnsReward = true;
    AdNetworkTimings timings;
};

struct State {
    // Indexed by the value of AdNetwork; a new enumerator needs a larger array, since Of does no
    // range check.
    std::array<NetworkState, 3> networks;
    double revenue = 0.0015;
};

// Created on first use, so it is ready even for calls made during static initialisation.
std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

State& Get() {
    static State state;
    return state;
}

// Call only with Mutex() held, because the reference points into the shared state.
NetworkState& Of(AdNetwork network) { return Get().networks[static_cast<std::size_t>(network)]; }

}  // namespace

void AdNetworks::SetFill(bool fill) {
    std::lock_guard lock(Mutex());
    for (NetworkState& n : Get().networks) n.fill = fill;
}

void AdNetworks::SetFill(AdNetwork network, bool fill) {
    std::lock_guard lock(Mutex());
    Of(network).fill = fill;
}

bool AdNetworks::Fill(AdNetwork network) {
    std::lock_guard lock(Mutex());
    return Of(network).fill;
}

void AdNetworks::SetTimings(AdNetwork network, const AdNetworkTimings& timings) {
    std::lock_guard lock(Mutex());
    Of(network).timings = timings;
}

AdNetworkTimings AdNetworks::Timings(AdNetwork network) {
    std::lock_guard lock(Mutex());
    return Of(network).timings;
}

void AdNetworks::SetFailToDisplay(AdNetwork network, bool fails) {
    std::lock_guard lock(Mutex());
    Of(network).failToDisplay = fails;
}

bool AdNetworks::FailToDisplay(AdNetwork network) {
    std::lock_guard lock(Mutex());
    return Of(network).failToDisplay;
}

void AdNetworks::SetViewerEarnsReward(AdNetwork network, bool earns) {
    std::lock_guard lock(Mutex());
    Of(network).viewerEarnsReward = earns;
}

bool AdNetworks::ViewerEarnsReward(AdNetwork network) {
    std::lock_guard lock(Mutex());
    return Of(network).viewerEarnsReward;
}

void AdNetworks::SetImpressionRevenue(double usd) {
    std::lock_guard lock(Mutex());
    Get().revenue = usd;
}

double AdNetworks::ImpressionRevenue() {
    std::lock_guard lock(Mutex());
    return Get().revenue;
}

void AdNetworks::Reset() {
    std::lock_guard lock(Mutex());
    // A fresh State brings back the member defaults above, such as fill on and revenue 0.0015, for
    // all networks at once.
    Get() = State{};
}

}  // namespace platform
