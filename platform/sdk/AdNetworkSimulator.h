#pragma once
// The clock and the threads of the simulated ad networks. A network schedules each of its
// callbacks a number of seconds of real time ahead; at the start of every frame the callbacks
// that are due run, in the order they were scheduled, either on the main thread or on the
// network's own thread. Callbacks of the SDK thread are handed to a worker thread and the main
// thread waits for it to finish them, so a headless run stays deterministic while the code
// that receives them still meets another thread. Every call an SDK receives is recorded with
// its real time, for tests. Cleared with every new engine runtime.
#include <functional>
#include <string>
#include <vector>

#include "platform/AdNetworks.h"

namespace platform {

enum class AdCallbackThread { Main, Sdk };

struct AdSdkCall {
    AdNetwork network;
    std::string name;  // "LoadInterstitial", "ShowRewardedAd", "RequestBannerBid", ...
    double time;       // real seconds since start
};

class AdNetworkSimulator {
public:
    // Runs `callback` in the first frame that begins at least `seconds` after now (a later
    // frame than this call, even for 0).
    static void Schedule(double seconds, AdCallbackThread thread, std::function<void()> callback);
    // True on the worker thread while it runs SDK-thread callbacks.
    static bool OnSdkThread();

    static void RecordCall(AdNetwork network, std::string name);
    // The recorded calls of `network` (of one name when `name` is given), oldest first.
    static std::vector<AdSdkCall> Calls(AdNetwork network, const std::string& name = "");
    static int PendingCallbacks();

    // Runs the due callbacks (the engine does it at the start of every frame).
    static void RunDue();
    static void Reset();
};

}  // namespace platform
