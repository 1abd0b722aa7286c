// The library initializer: start-up order (300 ms, ad facade, purchases), the game's rules
// handed to the facade, and the online-services initializer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/audio/SoundManager.h"
#include "platform/sdk/AdMaxSdk.h"
#include "platform/sdk/AdNetworkSimulator.h"
#include "platform/sdk/PurchasingService.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/SettingsStore.h"
#include "services/ads/AdManager.h"
#include "services/ads/MaxAdManager.h"
#include "services/startup/ServicesInitializer.h"
#include "services/startup/TavioLibsInitializer.h"
#include "state/PlayerPrefsManager.h"
#include "store/IAPManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using DoredUvuraz::TavioLibs::AdsManager::Core::AdManager;
using DoredUvuraz::TavioLibs::AdsManager::Core::MaxAdManager;
using platform::AdNetwork;
using platform::AdNetworkSimulator;
using Result = AdManager::RewardedAdResult;

// A piece of a scene description. Each piece starts with a line break and is indented as a list
// entry, so the pieces can be joined behind "objects:". The three ad components sit on one object,
// and the facade finds the other two through the path "/Ads".
constexpr const char* ADS = R"(
  - name: Ads
    components:
      - type: MaxAdManager
      - type: AdMobManager
      - type: AdManager
        _maxAdManager: /Ads
        _adMobManager: /Ads
        _useInterstitialBackfill: true
)";
// Kept apart from the ads so that Boot can leave the purchase manager out.
constexpr const char* PURCHASES = R"(
  - name: Purchases
    components:
      - type: IAPManager
)";
constexpr const char* INITIALIZER = R"(
  - name: Libs
    components:
      - type: TavioLibsInitializer
)";

class StartupInitializerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Saved levels, music settings and a bought ad removal would otherwise carry over from an
        // earlier test.
        platform::SettingsStore::SetCurrent(nullptr);  // a fresh saved state
    }
    void TearDown() override {
        // The engine ends first and the store is dropped after it, so nothing saved by this test
        // reaches the next one.
        EngineTest::TearDown();
        platform::SettingsStore::SetCurrent(nullptr);
    }
    // Builds the scene from text, as content files are built, and looks up the ad manager for the
    // tests. It does not step the loop, so the 300 ms wait still lies ahead when it returns.
    void Boot(bool withPurchases = true) {
        const std::string text = std::string("objects:") + ADS + (withPurchases ? PURCHASES : "") + INITIALIZER;
        // The text is captured by value, so the builder does not depend on a local of Boot.
        LoadScene("Boot", [text](engine::Scene& scene) {
            engine::LoadedTree tree = engine::BuildTree(engine::ParseContentText(text, "boot.yaml"), "boot.yaml");
            // The scene takes ownership of all objects before the roots are registered; the roots
            // are plain pointers to objects owned this way.
            for (auto& o : tree.objects) scene.TakeOwnership(std::move(o));
            for (engine::GameObject* r : tree.roots) scene.AddRoot(*r);
        });
        max = engine::FindObjectOfType<MaxAdManager>();
        ASSERT_NE(max, nullptr);
    }
    // Judges the start by the call that reached the simulated network, not by a flag of the
    // facade.
    static bool AdsStarted() { return !AdNetworkSimulator::Calls(AdNetwork::Max, "InitializeSdk").empty(); }

    // Not owned: the scene owns the component. Null until Boot has run.
    MaxAdManager* max = nullptr;
    engine::LogCapture log;
};

TEST_F(StartupInitializerTest, After300MsTheFacadeStartsAndThenThePurchases) {
    Boot();
    // -1 means not seen yet, so the condition below records the first moment and later checks
    // leave it alone.
    double adsAt = -1, purchasesAt = -1;
    bool purchasesBeforeAds = false;
    ASSERT_TRUE(engine::Loop::RunUntil([&] {
        if (adsAt < 0 && AdsStarted()) adsAt = engine::Time::realtimeSinceStartup;
        if (purchasesAt < 0 && platform::OnlineServices::InitializeCount() > 0) {
            purchasesAt = engine::Time::realtimeSinceStartup;
            // Tested at the moment the purchases are first seen. After the loop both have started,
            // and the order could no longer be read.
            purchasesBeforeAds = !AdsStarted();
        }
        return purchasesAt >= 0;
    }, 2));
    const double started = AdNetworkSimulator::Calls(AdNetwork::Max, "InitializeSdk").front().time;
    EXPECT_GE(started, 0.3);
    // 0.016667 is one frame at 60 frames per second. Two frames of slack put the upper bound at
    // about 0.333 seconds.
    EXPECT_LT(started, 0.3 + 2 * 0.016667);
    // Exact equality is fine for these doubles, because both were copied from the same clock value
    // within one check.
    EXPECT_EQ(purchasesAt, adsAt);  // right after, in the same step
    EXPECT_FALSE(purchasesBeforeAds);
    EXPECT_EQ(AdNetworkSimulator::Calls(AdNetwork::AdMob, "Initialize").size(), 1u);
    EXPECT_NE(IAPManager::IAPInitializationState(), IAPManager::InitializationState::NotInitialized);
    // Running on gives a second initialization the time to show up in the call list.
    engine::Loop::RunFor(3);
    EXPECT_EQ(AdNetworkSimulator::Calls(AdNetwork::Max, "InitializeSdk").size(), 1u);  // once per run
    EXPECT_EQ(platform::MaxSdk::BannerPositionOf(max->BannerAdUnitId()), platform::MaxBannerPosition::BottomCenter);
}

TEST_F(StartupInitializerTest, WithoutAPurchaseManagerTheErrorIsLoggedAndAdsStillWork) {
    Boot(false);
    engine::Loop::RunFor(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "there is no purchase manager"));
    // The facade starts before the purchases, so the exception raised for the purchases leaves the
    // ads working.
    EXPECT_TRUE(AdManager::IsRewardedAdReady());
}

TEST_F(StartupInitializerTest, AdsRemovedBeforeStartSetUpOnlyRewardedAds) {
    // Has to come before Boot, because this test is about the state the initializer finds when it
    // starts.
    PlayerPrefsManager::RemoveAds();
    Boot();
    // Well past the 300 ms wait, so the empty lists below mean that the calls were left out, not
    // that they are still to come.
    engine::Loop::RunFor(3);
    EXPECT_TRUE(AdNetworkSimulator::Calls(AdNetwork::Max, "CreateBanner").empty());
    EXPECT_TRUE(AdNetworkSimulator::Calls(AdNetwork::Max, "LoadInterstitial").empty());
    EXPECT_TRUE(AdNetworkSimulator::Calls(AdNetwork::AdMob, "LoadBanner").empty());
    EXPECT_TRUE(AdNetworkSimulator::Calls(AdNetwork::AdMob, "LoadInterstitial").empty());
    EXPECT_TRUE(AdManager::IsRewardedAdReady());
}

TEST_F(StartupInitializerTest, BuyingAdRemovalDestroysTheBannerAtOnceAndClosesTheGates) {
    // Level 10 lies above the default first interstitial level of 5. A lower level would keep the
    // interstitial gate closed and hide the effect of the purchase.
    PlayerPrefsManager::SetCurrentLevel(10);
    Boot();
    engine::Loop::RunFor(3);
    AdManager::ShowBanner();
    // Both gates must be open beforehand, or the false answers after the purchase would prove
    // nothing.
    ASSERT_TRUE(platform::MaxSdk::IsBannerShowing(max->BannerAdUnitId()));
    ASSERT_TRUE(AdManager::ReadyToShowInterstitial());

    PlayerPrefsManager::RemoveAds();
    // No loop step lies between the purchase and this check, so the banner has to be gone when
    // RemoveAds returns.
    EXPECT_FALSE(platform::MaxSdk::BannerExists(max->BannerAdUnitId()));
    EXPECT_FALSE(AdManager::IsBannerViewVisible());
    EXPECT_FALSE(AdManager::ReadyToShowInterstitial());
    // Asking for the banner again must not bring it back.
    AdManager::ShowBanner();
    EXPECT_FALSE(AdManager::ShouldDisplayBannerView());
}

TEST_F(StartupInitializerTest, InterstitialsComeOnlyAfterTheFirstInterstitialLevel) {
    Boot();
    engine::Loop::RunFor(3);
    struct Case {
        const char* firstLevel;  // remote value; empty: the coded default 5
        int currentLevel;
        bool allowed;
    };
    // The comparison is strict: with a first level of 9, level 9 is refused and level 10 is
    // allowed.
    for (const Case& c : {Case{"", 5, false}, Case{"", 6, true}, Case{"9", 9, false}, Case{"9", 10, true}}) {
        // Changed while the game runs: the facade has to ask for the current value at each
        // question, without a restart.
        platform::RemoteConfigService::SetRemoteValue("first_interstitial_level", c.firstLevel);
        PlayerPrefsManager::SetCurrentLevel(c.currentLevel);
        EXPECT_EQ(AdManager::ShouldShowInterstitial(), c.allowed)
            << "first level '" << c.firstLevel << "', current " << c.currentLevel;
    }
}

TEST_F(StartupInitializerTest, MusicSwitchedOffStaysOffAfterAnAdCloses) {
    PlayerPrefsManager::SetCurrentLevel(10);
    Boot();
    engine::Loop::RunFor(3);
    for (bool musicOn : {true, false}) {
        PlayerPrefsManager::SetMusicOn(musicOn);
        // Each round starts unmuted, so the mute state of the round before does not leak in.
        engine::SoundManager::UnmuteAllPlaylists();
        if (!musicOn) engine::SoundManager::MuteAllPlaylists();  // as the settings screen leaves it
        bool shown = false;
        AdManager::ShowRewardedAd([&](Result r) { shown = r == Result::Rewarded; });
        // A short step that brings the ad up without letting it end. The longer run below lets it
        // close and call back.
        engine::Loop::RunFor(0.1);
        EXPECT_TRUE(engine::SoundManager::ArePlaylistsMuted()) << "while the ad is up";
        engine::Loop::RunFor(5);
        // The callback must have come, or the mute state would describe an ad that is still open.
        ASSERT_TRUE(shown);
        // With music on the playlists must sound again; with music off the closing ad must leave
        // them muted.
        EXPECT_EQ(engine::SoundManager::ArePlaylistsMuted(), !musicOn) << "music on: " << musicOn;
    }
}

TEST_F(StartupInitializerTest, TheWalletUpdateAnswersTrueAtOnce) {
    engine::Task<bool> update = TavioLibsInitializer::RegularUpdateWalletAsync(nullptr, platform::Product{});
    // Checked with no loop step in between: the task is already complete when the call returns.
    ASSERT_TRUE(update.IsCompleted());
    EXPECT_TRUE(update.Result());
}

TEST_F(StartupInitializerTest, TheServicesInitializerStartsTheCoreOnce) {
    ServicesInitializer initializer;
    engine::Task<bool> first = initializer.InitAsync();
    // The first start needs the loop to run before its task completes.
    ASSERT_TRUE(engine::Loop::RunUntil([&] { return first.IsCompleted(); }, 1));
    EXPECT_TRUE(first.Result());
    engine::Task<bool> second = initializer.InitAsync();
    // The second call is turned down at once, with false and an error in the log, and the core's
    // counter stays at 1.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "InitAsync() --> The services are already initialized!"));
    EXPECT_EQ(platform::OnlineServices::InitializeCount(), 1);
}

TEST_F(StartupInitializerTest, TheServicesInitializerReportsAFailingCore) {
    platform::OnlineServices::SetInitializeFails(true);
    ServicesInitializer initializer;
    engine::Task<bool> result = initializer.InitAsync();
    // A failing core still completes the task, with false as its result, so whoever waits for it
    // is not left hanging.
    ASSERT_TRUE(engine::Loop::RunUntil([&] { return result.IsCompleted(); }, 1));
    EXPECT_FALSE(result.Result());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "InitAsync() --> "));
}

}  // namespace
