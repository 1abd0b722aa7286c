#pragma once
// What the simulated ad networks do: whether their loads fill, how long they take to start, to
// fill a request and to show an ad, and how the simulated viewer behaves. Play scripts flip the
// fill switch (`ads fill` / `ads nofill`); tests set the rest per network. Everything returns
// to the defaults with every new engine runtime: every network fills.
namespace platform {

enum class AdNetwork { Max, AdMob, Amazon };

struct AdNetworkTimings {
    double initializeSeconds = 0.5;  // from the start call to "initialized"
    double fillSeconds = 1.0;        // from a load (or bid) request to its result
    double showSeconds = 3.0;        // a full-screen ad stays up this long
};

class AdNetworks {
public:
    // Every network fills (true, the default) or fails every load and bid request.
    static void SetFill(bool fill);
    static void SetFill(AdNetwork network, bool fill);
    static bool Fill(AdNetwork network);

    static void SetTimings(AdNetwork network, const AdNetworkTimings& timings);
    static AdNetworkTimings Timings(AdNetwork network);

    // While set, showing a loaded full-screen ad of that network fails to display.
    static void SetFailToDisplay(AdNetwork network, bool fails);
    static bool FailToDisplay(AdNetwork network);
    // Whether the viewer watches rewarded ads to the end (earning the reward, the default) or
    // closes them early.
    static void SetViewerEarnsReward(AdNetwork network, bool earns);
    static bool ViewerEarnsReward(AdNetwork network);
    // Revenue in USD reported for each paid impression.
    static void SetImpressionRevenue(double usd);
    static double ImpressionRevenue();

    static void Reset();
};

}  // namespace platform
