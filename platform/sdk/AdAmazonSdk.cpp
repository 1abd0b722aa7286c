/*
 * Simulates a bidding service: start-up and bid calls are recorded with the simulator, which later
 * runs their outcomes on the main thread. Settings are only stored for the getters to return. They
 * share one process-wide State with the start-up flag, which decides whether a bid can fill, so
 * start-up has to complete before LoadAd is called.
 */
#include "platform/sdk/AdAmazonSdk.h"

#include <memory>

#include "engine/Runtime.h"
#include "platform/sdk/AdNetworkSimulator.h"

namespace platform {
namespace {

struct State {
    bool initialized = false;
    bool initializing = false;
    AmazonMraidPolicy policy = AmazonMraidPolicy::Auto;
    AmazonAdNetworkInfo networkInfo;
    std::vector<std::string> mraidVersions;
    bool testing = false;
    bool logging = false;
    int bids = 0;
};

State& Get() {
    static State state;
    return state;
}

}  // namespace

void AmazonAds::Initialize(const std::string&) {
    AdNetworkSimulator::RecordCall(AdNetwork::Amazon, "Initialize");
    // Each call is recorded, but only the first schedules a start; `initializing` stays set until
    // Reset.
    if (Get().initialized || Get().initializing) return;
    Get().initializing = true;
    AdNetworkSimulator::Schedule(AdNetworks::Timings(AdNetwork::Amazon).initializeSeconds, AdCallbackThread::Main,
                                 [] { Get().initialized = true; });
}

bool AmazonAds::IsInitialized() { return Get().initialized; }
void AmazonAds::SetMRAIDPolicy(AmazonMraidPolicy policy) { Get().policy = policy; }
void AmazonAds::SetAdNetworkInfo(const AmazonAdNetworkInfo& info) { Get().networkInfo = info; }
void AmazonAds::SetMRAIDSupportedVersions(const std::vector<std::string>& versions) { Get().mraidVersions = versions; }
void AmazonAds::EnableTesting(bool enabled) { Get().testing = enabled; }
void AmazonAds::EnableLogging(bool enabled) { Get().logging = enabled; }
AmazonMraidPolicy AmazonAds::MraidPolicy() { return Get().policy; }
AmazonAdNetworkInfo AmazonAds::AdNetworkInfo() { return Get().networkInfo; }
std::vector<std::string> AmazonAds::MraidSupportedVersions() { return Get().mraidVersions; }
bool AmazonAds::TestingEnabled() { return Get().testing; }
bool AmazonAds::LoggingEnabled() { return Get().logging; }
void AmazonAds::Reset() { Get() = State{}; }

AmazonAdRequest::AmazonAdRequest(const char* kind, int width, int height, std::string slotId)
    : _kind(kind), _width(width), _height(height), _slotId(std::move(slotId)) {}

AmazonAdRequest::~AmazonAdRequest() { *_live = false; }

// Permanent: nothing sets the flag back, so a later LoadAd is still recorded and numbered but
// reports nothing.
void AmazonAdRequest::DestroyFetchManager() { *_live = false; }

void AmazonAdRequest::LoadAd() {
    AdNetworkSimulator::RecordCall(AdNetwork::Amazon, _kind);
    // Settled at the call, not when the callback is due: a bid requested during start-up fails
    // even if start-up completes in the meantime.
    const bool fills = Get().initialized && AdNetworks::Fill(AdNetwork::Amazon);
    // Failing requests use up numbers too: if the first finds no bid, a second that succeeds
    // carries "bid-2".
    const std::string bid = "bid-" + std::to_string(++Get().bids);
    // The callbacks are copied now: the request may be replaced before they are due.
    auto success = onSuccess;
    auto failure = onFailure;
    AdNetworkSimulator::Schedule(AdNetworks::Timings(AdNetwork::Amazon).fillSeconds, AdCallbackThread::Main,
                                 [live = _live, fills, bid, success, failure] {
                                     // The job shares ownership of the flag, so it can read it
                                     // after the request is gone.
                                     if (!*live) return;
                                     if (fills && success) success(AmazonAdResponse{bid});
                                     else if (!fills && failure) failure(AmazonAdError{204, "No bid"});
                                 });
}

}  // namespace platform

ZERBIN_ENGINE_SYSTEM(AmazonAds, [] { platform::AmazonAds::Reset(); }, [] { platform::AmazonAds::Reset(); })
