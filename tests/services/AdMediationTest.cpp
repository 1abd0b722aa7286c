// The ad facade over the simulated networks: answer timings, the interval gate, banners,
// paid impressions, load retries and the backfill network's thread.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/Runtime.h"
#include "platform/sdk/AdAmazonSdk.h"
#include "platform/sdk/AdMaxSdk.h"
#include "platform/sdk/AdMobSdk.h"
#include "platform/sdk/AdNetworkSimulator.h"
#include "platform/AdNetworks.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdMobManager.h"
#include "services/ads/MaxAdManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using DoredUvuraz::TavioLibs::AdsManager::Core::AdManager;
using DoredUvuraz::TavioLibs::AdsManager::Core::AdMobManager;
using DoredUvuraz::TavioLibs::AdsManager::Core::MaxAdManager;
using platform::AdNetwork;
using platform::AdNetworks;
using platform::AdNetworkSimulator;
using Result = AdManager::RewardedAdResult;

// One frame of the loop in seconds, the unit in which the timing tolerances below are given.
constexpr double FRAME = 0.016667;

// Filled by position in the tests, so the order of the fields matters: AdsSetup{true, false, true}
// turns on the interstitial backfill and amazon.
struct AdsSetup {
    bool interstitialBackfill = true;
    bool secondRewardedBackfill = false;
    bool amazon = false;
    bool amazonInterstitial = false;
};

// Builds the scene text with all four managers on one object, /Ads. The AmazonAdManager component
// is there in every setup; `amazon` decides only whether the facade is linked to it.
std::string AdsScene(const AdsSetup& s) {
    std::string text = "objects:\n  - name: Ads\n    components:\n      - type: MaxAdManager\n"
                       "      - type: AdMobManager\n      - type: AmazonAdManager\n";
    // Has to come straight after the AmazonAdManager entry, since a property line belongs to the
    // component listed last before it.
    if (s.amazonInterstitial) text += "        _showAmazonInterstitial: true\n";
    text += "      - type: AdManager\n        _maxAdManager: /Ads\n        _adMobManager: /Ads\n";
    if (s.amazon) text += "        _amazonAdManager: /Ads\n";
    text += std::string("        _useInterstitialBackfill: ") + (s.interstitialBackfill ? "true" : "false") + "\n";
    text += std::string("        _use2NdRewardedBackfill: ") + (s.secondRewardedBackfill ? "true" : "false") + "\n";
    return text;
}

// One answer as the caller saw it.
struct Answer {
    // Counted rather than flagged, so that a callback called twice is caught.
    int count = 0;
    // -1 stands for no answer yet, which keeps it apart from false, recorded as 0.
    int value = -1;  // bool or RewardedAdResult
    double time = -1;
    bool onMainThread = true;
    void Record(int v) {
        ++count;
        value = v;
        time = engine::Time::realtimeSinceStartup;
        // Stays false once any answer has arrived on another thread; a later one on the main
        // thread does not clear it.
        onMainThread = onMainThread && engine::Loop::IsMainThread();
    }
};

class AdMediationTest : public testsupport::EngineTest {
protected:
    // Creates the managers but does not start the networks; that is left to Init, so a test can
    // act in between. It returns void because the ASSERT macros need that.
    void Build(const AdsSetup& setup = {}) {
        const std::string text = AdsScene(setup);
        // The text is captured by value, so the loader does not depend on how long this function's
        // local lives.
        LoadScene("Ads", [text](engine::Scene& scene) {
            engine::LoadedTree tree = engine::BuildTree(engine::ParseContentText(text, "ads.yaml"), "ads.yaml");
            // The scene becomes owner of every object first; the roots are plain pointers to those
            // same objects and are added after that.
            for (auto& o : tree.objects) scene.TakeOwnership(std::move(o));
            for (engine::GameObject* r : tree.roots) scene.AddRoot(*r);
        });
        // The facade keeps its object across scene loads.
        max = engine::FindObjectOfType<MaxAdManager>();
        adMob = engine::FindObjectOfType<AdMobManager>();
        ASSERT_TRUE(max && adMob);
        Frames(1);
    }
    // Passes the same getter for all four gates. Both arguments may be left empty, which the tests
    // use for no restriction and no interval.
    void Init(AdManager::BoolGetter gate = {}, AdManager::IntGetter interval = {}) {
        AdManager::Init(AdManager::BannerPosition::BottomCenter, gate, gate, gate, gate, interval,
                        [this](bool muted) { muteCalls.push_back(muted); });
    }
    // Both networks started and their first loads settled.
    static void Settle() { engine::Loop::RunFor(2); }
    static void RunFor(double seconds) { engine::Loop::RunFor(seconds); }

    // The callback keeps a reference to the Answer, so the Answer must live until the ad has
    // finished; the tests run the loop long enough for that.
    void ShowInterstitial(Answer& a) {
        AdManager::ShowInterstitial([&a](bool shown) { a.Record(shown ? 1 : 0); });
    }
    void ShowRewarded(Answer& a) {
        AdManager::ShowRewardedAd([&a](Result r) { a.Record(static_cast<int>(r)); });
    }

    // Set by Build and null before it. The scene owns the managers, not the fixture.
    MaxAdManager* max = nullptr;
    AdMobManager* adMob = nullptr;
    // Every mute call in order, so tests can check both the sequence and that nothing is repeated.
    std::vector<bool> muteCalls;
};

// ---- Answer timings -------------------------------------------------------------------------

enum class When { AtOnce, AfterPrimaryShow, ThroughDispatcher, AfterPrimaryDisplayFailure };

// Switches for the networks and the facade, then the answer they must lead to. backfillFills says
// whether the second network has ads, backfill whether the facade may use them; the two vary
// independently.
struct InterstitialCase {
    const char* name;
    bool initialized;
    bool primaryFills;
    bool backfillFills;
    bool backfill;
    bool primaryFailsToDisplay;
    bool expected;
    When when;
};

// AdMediationTest already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would add a second Test base.
class InterstitialAnswers : public AdMediationTest, public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(InterstitialAnswers, OneAnswerAtTheRightTime) {
    const InterstitialCase& c = GetParam();
    // The switches are set before Init because the first loads start there, and a network that
    // cannot fill must fail from its first load.
    AdNetworks::SetFill(AdNetwork::Max, c.primaryFills);
    AdNetworks::SetFill(AdNetwork::AdMob, c.backfillFills);
    AdNetworks::SetFailToDisplay(AdNetwork::Max, c.primaryFailsToDisplay);
    Build(AdsSetup{c.backfill});
    if (c.initialized) {
        Init();
        Settle();
    }
    Answer a;
    const double asked = engine::Time::realtimeSinceStartup;
    ShowInterstitial(a);
    // Checked before any frame runs, so a count of 1 can only mean that the callback ran inside
    // the Show call.
    if (c.when == When::AtOnce) {
        EXPECT_EQ(a.count, 1) << "answered in the same call";
    } else {
        EXPECT_EQ(a.count, 0) << "not in the same call";
    }
    // Much longer than one show, so a late second answer would also be counted.
    RunFor(8);
    ASSERT_EQ(a.count, 1);
    EXPECT_EQ(a.value, c.expected ? 1 : 0);
    EXPECT_TRUE(a.onMainThread);
    const double show = AdNetworks::Timings(AdNetwork::Max).showSeconds;
    switch (c.when) {
        // No frame passed between asking and answering, so the clock reads exactly the same and no
        // tolerance is needed.
        case When::AtOnce: EXPECT_EQ(a.time, asked); break;
        case When::AfterPrimaryShow: EXPECT_NEAR(a.time, asked + show, 2 * FRAME); break;
        // Expected on the very next frame: half a frame of tolerance excludes both the same frame
        // and the one after.
        case When::AfterPrimaryDisplayFailure: EXPECT_NEAR(a.time, asked + FRAME, FRAME / 2); break;
        // Measured with the primary network's show time although the backfill ad ran, so the two
        // networks' show times have to agree to within two frames.
        case When::ThroughDispatcher: EXPECT_NEAR(a.time, asked + show, 2 * FRAME); break;
    }
}

// PrimaryNoneBackfillOff, for example, reads: initialized, primary empty, backfill able to fill,
// but the facade not allowed to use it. So the answer is false, given in the same call.
INSTANTIATE_TEST_SUITE_P(
    AdFacade, InterstitialAnswers,
    ::testing::Values(
        InterstitialCase{"BeforeInitWithBackfill", false, true, true, true, false, false, When::AtOnce},
        InterstitialCase{"BeforeInitWithoutBackfill", false, true, true, false, false, false, When::AtOnce},
        InterstitialCase{"PrimaryReady", true, true, true, true, false, true, When::AfterPrimaryShow},
        InterstitialCase{"PrimaryFailsToDisplayNoBackfill", true, true, true, false, true, false,
                         When::AfterPrimaryDisplayFailure},
        InterstitialCase{"PrimaryNoneBackfillOff", true, false, true, false, false, false, When::AtOnce},
        InterstitialCase{"BackfillReady", true, false, true, true, false, true, When::ThroughDispatcher},
        InterstitialCase{"Neither", true, false, false, true, false, false, When::AtOnce}),
    [](const auto& info) { return std::string(info.param.name); });

// There is no backfill switch as in InterstitialCase: the default setup already falls back for
// rewarded ads, with secondRewardedBackfill left off.
struct RewardedCase {
    const char* name;
    bool initialized;
    bool primaryFills;
    bool backfillFills;
    bool viewerEarns;
    Result expected;
    When when;
};

class RewardedAnswers : public AdMediationTest, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedAnswers, ExactlyOneAnswer) {
    const RewardedCase& c = GetParam();
    AdNetworks::SetFill(AdNetwork::Max, c.primaryFills);
    AdNetworks::SetFill(AdNetwork::AdMob, c.backfillFills);
    // Both networks get the same viewer behaviour, so the expected result does not depend on which
    // of them shows the ad.
    AdNetworks::SetViewerEarnsReward(AdNetwork::Max, c.viewerEarns);
    AdNetworks::SetViewerEarnsReward(AdNetwork::AdMob, c.viewerEarns);
    Build();
    if (c.initialized) {
        Init();
        Settle();
    }
    Answer a;
    const double asked = engine::Time::realtimeSinceStartup;
    ShowRewarded(a);
    // Only AtOnce is told apart from the rest here; the other two values both mean that the answer
    // comes when the ad is over.
    EXPECT_EQ(a.count, c.when == When::AtOnce ? 1 : 0);
    RunFor(10);  // long after the ad closed and the next one loaded
    ASSERT_EQ(a.count, 1);
    EXPECT_EQ(a.value, static_cast<int>(c.expected));
    EXPECT_TRUE(a.onMainThread);
    if (c.when != When::AtOnce) {
        EXPECT_NEAR(a.time, asked + AdNetworks::Timings(AdNetwork::Max).showSeconds, 2 * FRAME);
    }
}

// The two cases without an ad differ in their result: NotInitialized before Init, NotLoaded when
// Init has run but neither network filled.
INSTANTIATE_TEST_SUITE_P(
    AdFacade, RewardedAnswers,
    ::testing::Values(RewardedCase{"BeforeInit", false, true, true, true, Result::NotInitialized, When::AtOnce},
                      RewardedCase{"PrimaryRewarded", true, true, true, true, Result::Rewarded, When::AfterPrimaryShow},
                      RewardedCase{"PrimaryClosedEarly", true, true, true, false, Result::Cancelled,
                                   When::AfterPrimaryShow},
                      RewardedCase{"BackfillRewarded", true, false, true, true, Result::Rewarded,
                                   When::ThroughDispatcher},
                      RewardedCase{"BackfillClosedEarly", true, false, true, false, Result::Cancelled,
                                   When::ThroughDispatcher},
                      RewardedCase{"Neither", true, false, false, true, Result::NotLoaded, When::AtOnce}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdMediationTest, ASecondRequestWhileOneWaitsIsAnsweredAtOnceAndTheFirstKeepsItsAd) {
    Build();
    Init();
    Settle();
    Answer firstRewarded, secondRewarded, firstInterstitial, secondInterstitial;
    ShowRewarded(firstRewarded);
    // Asked before any frame has run, so the first ad is certainly still waiting. Separate Answer
    // objects show which request got which result.
    ShowRewarded(secondRewarded);
    EXPECT_EQ(secondRewarded.count, 1);
    EXPECT_EQ(secondRewarded.value, static_cast<int>(Result::NotLoaded));
    RunFor(5);
    EXPECT_EQ(firstRewarded.count, 1);
    EXPECT_EQ(firstRewarded.value, static_cast<int>(Result::Rewarded));

    // The rewarded ad is over by now, so the refusal of the second interstitial below comes from
    // the first interstitial alone.
    ShowInterstitial(firstInterstitial);
    ShowInterstitial(secondInterstitial);
    EXPECT_EQ(secondInterstitial.count, 1);
    EXPECT_EQ(secondInterstitial.value, 0);
    RunFor(5);
    EXPECT_EQ(firstInterstitial.count, 1);
    EXPECT_EQ(firstInterstitial.value, 1);
}

TEST_F(AdMediationTest, FullScreenAdsOfThePrimaryNetworkMuteTheMusicWhileUp) {
    Build();
    Init();
    Settle();
    Answer a;
    ShowInterstitial(a);
    // Two frames are enough for the ad to come up but not to close, so only the muting call is
    // expected so far.
    Frames(2);
    EXPECT_EQ(muteCalls, std::vector<bool>{true});
    RunFor(4);
    // The whole list is compared: exactly one mute and one unmute, in that order.
    EXPECT_EQ(muteCalls, (std::vector<bool>{true, false}));
}

TEST_F(AdMediationTest, AsyncFormsCompleteWithTheSameAnswers) {
    Build();
    Init();
    Settle();
    engine::Task<Result> rewarded = AdManager::ShowRewardedAdAsync();
    // RunUntil gives false if the five seconds run out, so the result below is read only from a
    // finished task in a passing run.
    EXPECT_TRUE(engine::Loop::RunUntil([&] { return rewarded.IsCompleted(); }, 5));
    EXPECT_EQ(rewarded.Result(), Result::Rewarded);
    engine::Task<bool> interstitial = AdManager::ShowInterstitialAsync();
    EXPECT_TRUE(engine::Loop::RunUntil([&] { return interstitial.IsCompleted(); }, 5));
    EXPECT_TRUE(interstitial.Result());
}

// ---- Gates and the interval -------------------------------------------------------------------

TEST_F(AdMediationTest, TheIntervalRunsOnRealTimeFromThePrimaryDisplayAndEndsExactlyOnTime) {
    // With frames of a quarter second, displayedAt + 19.75 and displayedAt + 20 are hit exactly,
    // so the end of the interval can be tested with equality.
    engine::Loop::SetFrameLength(0.25);  // real times are exact in binary
    // With the primary network empty, the first interstitial has to come from the backfill.
    AdNetworks::SetFill(AdNetwork::Max, false);
    Build();
    int interval = 20;
    // Captured by reference: changing `interval` later changes what the facade is told the next
    // time it asks.
    Init({}, [&interval] { return interval; });
    Settle();

    // A backfill interstitial does not start the interval.
    Answer backfilled;
    ShowInterstitial(backfilled);
    RunFor(4);
    ASSERT_EQ(backfilled.value, 1);
    // Only about 4 s have passed, far less than the interval of 20, so this would be false if the
    // backfill ad had started it.
    EXPECT_TRUE(AdManager::ShouldShowInterstitial());

    AdNetworks::SetFill(AdNetwork::Max, true);
    // The longest back-off is 64 s, so 70 s is sure to contain a retry and its fill.
    RunFor(70);  // the primary network's retry loads one
    ASSERT_TRUE(max->IsInterstitialReady());
    // Stays -1 unless the display event fires, which the assertion below relies on.
    double displayedAt = -1;
    AdManager::InterstitialAdDisplayed.Add([&] { displayedAt = engine::Time::realtimeSinceStartup; });
    Answer shown;
    ShowInterstitial(shown);
    RunFor(1);
    ASSERT_GT(displayedAt, 0);
    engine::Time::timeScale = 0;  // game time stands still; the interval does not
    ASSERT_TRUE(engine::Loop::RunUntil([&] { return engine::Time::realtimeSinceStartup >= displayedAt + 19.75; }, 30));
    EXPECT_FALSE(AdManager::ShouldShowInterstitial());
    Answer blocked;
    ShowInterstitial(blocked);
    EXPECT_EQ(blocked.count, 1);
    EXPECT_EQ(blocked.value, 0);
    // An ad is already loaded at this point: the same call gives true a frame later, so only the
    // interval holds it back.
    EXPECT_FALSE(AdManager::ReadyToShowInterstitial());
    Frames(1);
    // One frame of 0.25 s after 19.75 gives exactly 20, and showing is allowed at that moment: the
    // limit itself counts as elapsed.
    ASSERT_EQ(engine::Time::realtimeSinceStartup, displayedAt + 20);
    EXPECT_TRUE(AdManager::ShouldShowInterstitial());
    EXPECT_TRUE(AdManager::ReadyToShowInterstitial());

    interval = 0;  // asked afresh: no interval at all
    Answer again;
    ShowInterstitial(again);
    RunFor(5);
    ASSERT_EQ(again.value, 1);
    // Without the new value of 0, the ad displayed a few seconds ago would still be blocking here.
    EXPECT_TRUE(AdManager::ShouldShowInterstitial());
}

TEST_F(AdMediationTest, ClosedGatesBlockInterstitialsAndBannersButNotRewardedAds) {
    Build();
    bool adsRemoved = false;
    // Init hands this getter to all four gates, and it reads the flag by reference, so the gates
    // can be closed while the game runs.
    Init([&] { return !adsRemoved; });
    Settle();
    // Closed only after the ads have loaded, so the refusals below come from the gate and not from
    // a lack of ads.
    adsRemoved = true;
    EXPECT_FALSE(AdManager::ReadyToShowInterstitial());
    Answer interstitial, rewarded;
    ShowInterstitial(interstitial);
    EXPECT_EQ(interstitial.count, 1);
    EXPECT_EQ(interstitial.value, 0);
    AdManager::ShowBanner();
    // With the gate closed, ShowBanner does not even record that a banner is wanted, unlike a call
    // made before Init.
    EXPECT_FALSE(AdManager::ShouldDisplayBannerView());
    ShowRewarded(rewarded);
    RunFor(5);
    EXPECT_EQ(rewarded.value, static_cast<int>(Result::Rewarded));
}

// ---- Banners ------------------------------------------------------------------------------------

TEST_F(AdMediationTest, APrimaryBannerReplacesTheBackfillBannerAndHideShowsNothing) {
    // Leaves the backfill network as the only one with a banner to show.
    AdNetworks::SetFill(AdNetwork::Max, false);
    Build();
    Init();
    Settle();
    int shownEvents = 0, hiddenEvents = 0;
    AdManager::BannerAdShown.Add([&] { ++shownEvents; });
    AdManager::BannerAdHidden.Add([&] { ++hiddenEvents; });

    AdManager::ShowBanner();
    AdManager::ShowBanner();  // returns at once
    EXPECT_TRUE(AdManager::IsBannerViewVisible());
    EXPECT_TRUE(adMob->IsBannerViewVisible());
    // The repeated ShowBanner must not raise the event again.
    EXPECT_EQ(shownEvents, 1);
    // The manager's flag is already set; the SDK's own state is read only after a frame has
    // passed.
    Frames(1);
    EXPECT_TRUE(platform::MobileAds::IsAnyBannerShowing());

    AdNetworks::SetFill(AdNetwork::Max, true);  // the primary network's retry now loads
    ASSERT_TRUE(engine::Loop::RunUntil([&] { return max->IsBannerAdVisible(); }, 70));
    // The primary banner came up without another ShowBanner call, and the backfill banner must go
    // down with it so that two are not on screen together.
    EXPECT_TRUE(platform::MaxSdk::IsBannerShowing(max->BannerAdUnitId()));
    EXPECT_FALSE(adMob->IsBannerViewVisible());
    EXPECT_FALSE(platform::MobileAds::IsAnyBannerShowing());

    AdManager::HideBanner();
    EXPECT_EQ(hiddenEvents, 1);
    EXPECT_FALSE(AdManager::IsBannerViewVisible());
    // Hiding also withdraws the wish for a banner; otherwise a later load would bring it back up.
    EXPECT_FALSE(AdManager::ShouldDisplayBannerView());
    AdNetworks::SetFill(false);  // load failures while hidden change nothing
    RunFor(80);
    EXPECT_FALSE(platform::MaxSdk::IsBannerShowing(max->BannerAdUnitId()));
    EXPECT_FALSE(platform::MobileAds::IsAnyBannerShowing());

    AdNetworks::SetFill(true);
    // Long enough for a retry after the longest back-off, so banners are loaded again before the
    // next ShowBanner, which then shows one in the same call.
    RunFor(70);
    AdManager::ShowBanner();
    EXPECT_TRUE(AdManager::IsBannerViewVisible());
    EXPECT_TRUE(platform::MaxSdk::IsBannerShowing(max->BannerAdUnitId()));
}

TEST_F(AdMediationTest, ABannerWantedBeforeItLoadsComesUpByItselfAndDestroyForgetsIt) {
    Build();
    AdManager::ShowBanner();  // before Init: wanted, nothing shown
    EXPECT_TRUE(AdManager::ShouldDisplayBannerView());
    EXPECT_FALSE(AdManager::IsBannerViewVisible());
    Init();
    Settle();
    // Init and the load were enough: the wish recorded before Init is honoured when the banner
    // arrives, with no second call.
    EXPECT_TRUE(platform::MaxSdk::IsBannerShowing(max->BannerAdUnitId()));
    EXPECT_EQ(platform::MaxSdk::BannerPositionOf(max->BannerAdUnitId()), platform::MaxBannerPosition::BottomCenter);
    EXPECT_EQ(platform::MaxSdk::BannerBackgroundColor(max->BannerAdUnitId()), (platform::MaxColor{1, 1, 1, 0}));
    EXPECT_FALSE(platform::MobileAds::IsAnyBannerShowing());  // loaded, hidden on arrival

    // Goes further than HideBanner: the banners themselves are removed in both networks along with
    // the wish, so showing one again needs a new load.
    AdManager::DestroyBanner();
    EXPECT_FALSE(platform::MaxSdk::BannerExists(max->BannerAdUnitId()));
    EXPECT_FALSE(adMob->HasBannerView());
    EXPECT_FALSE(AdManager::ShouldDisplayBannerView());
    AdManager::ShowBanner();  // sets both banners up again, shows nothing yet
    EXPECT_FALSE(AdManager::IsBannerViewVisible());
    EXPECT_TRUE(platform::MaxSdk::BannerExists(max->BannerAdUnitId()));
    Settle();
    EXPECT_TRUE(platform::MaxSdk::IsBannerShowing(max->BannerAdUnitId()));
}

// ---- Paid impressions -----------------------------------------------------------------------------

TEST_F(AdMediationTest, EveryPaidPrimaryImpressionIsReportedAndAFailingReportIsLogged) {
    ::setenv(MaxAdManager::INTERSTITIAL_AD_UNIT_ID_SETTING, "inter-unit", 1);
    // The unit id is read from the environment while the scene is built, so the variable is needed
    // only around this call. It comes back as ad_unit_name in the event.
    Build();
    ::unsetenv(MaxAdManager::INTERSTITIAL_AD_UNIT_ID_SETTING);
    Init();
    Settle();
    Answer a;
    ShowInterstitial(a);
    // The ad is still up after two frames, so the impression is reported when the ad is displayed
    // and not when it closes.
    Frames(2);
    std::vector<platform::RecordedEvent> events = platform::AnalyticsRecorder::AnalyticsEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "ad_impression");
    // Vectors are compared element by element, so the order of the parameters is part of what is
    // checked.
    const std::vector<platform::AnalyticsParameter> expected{
        {"ad_platform", "AppLovin"}, {"ad_source", "SimulatedNetwork"}, {"ad_unit_name", "inter-unit"},
        {"ad_format", "INTER"},      {"value", AdNetworks::ImpressionRevenue()}, {"currency", "USD"}};
    EXPECT_EQ(events[0].params, expected);

    // Lets the interstitial close first, so that the rewarded ad can be shown.
    RunFor(5);
    engine::LogCapture log;
    platform::AnalyticsRecorder::SetLogEventFails(true);
    Answer b;
    ShowRewarded(b);
    Frames(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AdManager --> OnMaxAdRevenuePaid() --> "));
    RunFor(5);
    EXPECT_EQ(b.value, static_cast<int>(Result::Rewarded));  // the failed report changes nothing else
}

// ---- Retries ----------------------------------------------------------------------------------------

// The gaps between consecutive load calls of one format: the fill time plus the back-off.
std::vector<double> Gaps(AdNetwork network, const char* call) {
    // Relies on the simulator listing its calls in the order they were made.
    std::vector<platform::AdSdkCall> calls = AdNetworkSimulator::Calls(network, call);
    std::vector<double> gaps;
    // Starts at the second call, so n calls give n - 1 gaps, and none or one give an empty list.
    // Calls at 0, 3 and 8 s give 3 and 5.
    for (std::size_t i = 1; i < calls.size(); ++i) gaps.push_back(calls[i].time - calls[i - 1].time);
    return gaps;
}

TEST_F(AdMediationTest, FailedLoadsRetryAfterPowersOfTwoOfRealTimeWhileTheGameIsPaused) {
    AdNetworks::SetFill(false);
    Build();
    engine::Time::timeScale = 0;
    Init();
    // A first fill of up to 1 s, then each back-off plus 1 s for its fill (2 + 1, 4 + 1, up to 64
    // + 1 twice) and 10 s to spare: 208 s in all.
    RunFor(1 + 3 + 5 + 9 + 17 + 33 + 65 + 65 + 10);
    const double fill = AdNetworks::Timings(AdNetwork::Max).fillSeconds;
    // Doubles from 2 s and stops at 64 s; the second 64 checks the cap.
    const std::vector<double> backOff{2, 4, 8, 16, 32, 64, 64};
    // Each network and format counts its own failures, so all four must show the full sequence
    // from the start.
    for (auto [network, call] : {std::pair{AdNetwork::Max, "LoadInterstitial"}, std::pair{AdNetwork::AdMob, "LoadInterstitial"},
                                 std::pair{AdNetwork::Max, "LoadRewardedAd"}, std::pair{AdNetwork::AdMob, "LoadRewardedAd"}}) {
        std::vector<double> gaps = Gaps(network, call);
        // Must stop the test when retries are missing, since the loop below indexes the gaps
        // without checking.
        ASSERT_GE(gaps.size(), backOff.size()) << call;
        for (std::size_t i = 0; i < backOff.size(); ++i)
            EXPECT_NEAR(gaps[i], fill + backOff[i], 2 * FRAME) << call << " retry " << i + 1;
    }

    // A success resets the count: the next failure waits 2 s again.
    AdNetworks::SetFill(true);
    // Outlasts any 64 s wait still running when the fill comes back.
    RunFor(70);
    ASSERT_TRUE(max->IsInterstitialReady());
    // Affects only new loads: the interstitial already loaded can still be shown.
    AdNetworks::SetFill(false);
    Answer a;
    ShowInterstitial(a);  // the hide starts the next load, which fails
    // Has to end after the first retry and before the second, because only the last gap is looked
    // at below.
    RunFor(10);
    std::vector<double> gaps = Gaps(AdNetwork::Max, "LoadInterstitial");
    ASSERT_GE(gaps.size(), 2u);
    // Without the reset, this wait would be at the 64 s cap instead of 2 s.
    EXPECT_NEAR(gaps.back(), fill + 2, 2 * FRAME);
}

// ---- The backfill network's thread --------------------------------------------------------------

TEST_F(AdMediationTest, BackfillSdkReportsOnAnotherThreadAndTheManagerOnTheMainThread) {
    Build();
    Init();
    Frames(1);
    // The SDK itself raises its events on a thread of its own.
    auto probe = platform::AdMobInterstitialAd::Create("probe");
    std::thread::id reportedOn;
    probe->OnAdLoaded.Add([&] { reportedOn = std::this_thread::get_id(); });
    probe->LoadAd(platform::AdMobRequest::Builder().Build());

    bool bannerLoadedOnMain = false;
    // The same kind of event seen through the manager, which has to bring it over to the main
    // thread first.
    adMob->BannerViewLoaded.Add([&] { bannerLoadedOnMain = engine::Loop::IsMainThread(); });
    Settle();
    // A default id belongs to no thread, so this proves that the event fired at all; without it
    // the next check would pass for an event that never came.
    EXPECT_NE(reportedOn, std::thread::id());
    EXPECT_NE(reportedOn, std::this_thread::get_id());
    EXPECT_TRUE(bannerLoadedOnMain);
    EXPECT_TRUE(adMob->IsRewardedAdReady());
    EXPECT_TRUE(adMob->IsInterstitialReady());
}

TEST_F(AdMediationTest, TheFillSwitchFailsEveryNetwork) {
    Build(AdsSetup{true, false, true});
    // The form without a network name applies to all of them, so neither the primary nor a
    // backfill can answer.
    AdNetworks::SetFill(false);
    Init();
    RunFor(5);
    EXPECT_FALSE(AdManager::IsRewardedAdReady());
    EXPECT_FALSE(AdManager::ReadyToShowInterstitial());
    AdNetworks::SetFill(true);
    // Nothing is asked for again here: the managers' own retries, at most 64 s apart, have to find
    // the ads.
    RunFor(70);
    EXPECT_TRUE(AdManager::IsRewardedAdReady());
    EXPECT_TRUE(AdManager::ReadyToShowInterstitial());
}

// ---- Bidding ----------------------------------------------------------------------------------------

TEST_F(AdMediationTest, BidsAreRequestedOnceThePrimaryNetworkRunsAndAttachedToItsUnits) {
    using platform::MaxAdKind;
    using platform::MaxSdk;
    struct Case {
        bool showAmazonInterstitial;
        bool bidsFill;
        // The extra parameter under which the outcome is attached to an ad unit: one name for a
        // bid, another for a failure.
        const char* key;
    };
    // Covers a filled bid without the interstitial option, then a failed bid with it.
    for (const Case& c : {Case{false, true, "amazon_ad_response"}, Case{true, false, "amazon_ad_error"}}) {
        SCOPED_TRACE(c.key);
        // Destroys the old runtime before the new one is built; a plain assignment would construct
        // the second while the first still existed.
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>();
        // Created anew for each pass, so the message logged in the first cannot satisfy the check
        // in the second.
        engine::LogCapture log;
        // Only the bidder is switched; the primary network keeps its ads in both passes.
        AdNetworks::SetFill(AdNetwork::Amazon, c.bidsFill);
        Build(AdsSetup{true, false, true, c.showAmazonInterstitial});
        Init();
        RunFor(4);
        EXPECT_EQ(platform::AmazonAds::MraidPolicy(), platform::AmazonMraidPolicy::Custom);
        EXPECT_EQ(platform::AmazonAds::MraidSupportedVersions(), (std::vector<std::string>{"1.0", "2.0", "3.0"}));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "========> AMAZON MAX SDK INITIALIZED"));
        EXPECT_EQ(AdNetworkSimulator::Calls(AdNetwork::Amazon, "RequestVideoBid").size(), 1u);
        EXPECT_EQ(AdNetworkSimulator::Calls(AdNetwork::Amazon, "RequestBannerBid").size(), 1u);
        // The interstitial bid depends on the scene option, while the video and banner bids are
        // requested in both passes.
        EXPECT_EQ(AdNetworkSimulator::Calls(AdNetwork::Amazon, "RequestInterstitialBid").size(),
                  c.showAmazonInterstitial ? 1u : 0u);
        EXPECT_TRUE(MaxSdk::LocalExtraParameters(MaxAdKind::Rewarded, max->RewardedAdUnitId()).contains(c.key));
        EXPECT_TRUE(MaxSdk::LocalExtraParameters(MaxAdKind::Banner, max->BannerAdUnitId()).contains(c.key));
        // With no bid requested, the interstitial unit must carry no extra parameter at all, not
        // even an error.
        EXPECT_EQ(MaxSdk::LocalExtraParameters(MaxAdKind::Interstitial, max->InterstitialAdUnitId()).size(),
                  c.showAmazonInterstitial ? 1u : 0u);
        EXPECT_EQ(MaxSdk::BannerPlacement(max->BannerAdUnitId()), "MY_BANNER_PLACEMENT");
        // Holds for the failed bid too: the error is attached and the rewarded ad still loads.
        EXPECT_TRUE(AdManager::IsRewardedAdReady());
    }
}

}  // namespace
