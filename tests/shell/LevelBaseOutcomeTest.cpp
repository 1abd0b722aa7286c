// The win and fail sequences of the level base class on the virtual clock, with the shipped
// overlays and shell sounds and the ad facade over the simulated networks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/audio/SoundManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/sdk/AdNetworkSimulator.h"
#include "platform/AdNetworks.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Paths.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/SettingsStore.h"
#include "services/ads/AdManager.h"
#include "shell/LevelBase.h"
#include "shell/LevelOutcome.h"
#include "state/PlayerPrefsManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

using DoredUvuraz::TavioLibs::AdsManager::Core::AdManager;

namespace {

// Adds nothing to LevelBase, so whatever the tests observe comes from the base class. It exists to
// give scenes a concrete component they can hold.
class OutcomeProbeLevel : public LevelBase {
    ZERBIN_COMPONENT(OutcomeProbeLevel)
};

// 1/64 s frames: every wait of the sequences is a whole number of frames.
constexpr double FRAME = 1.0 / 64;
constexpr const char* LEVEL_SCENE = "LevelProbe";

// The initializer runs before main, so the variable is set before any test starts. The last
// argument of 0 keeps a value that the environment already has.
const bool PASS_PHRASE_SET = [] {
    ::setenv("ZERBIN_STORAGE_KEY", "test-pass-phrase-0123456", 0);
    return true;
}();

// A content folder of the test's own: the shipped overlays, shell sounds and fonts, a stub
// success scene and the ad facade's start-up object.
class LevelBaseOutcomeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Loop::SetFrameLength(FRAME);
        // Set after the base SetUp and before anything is saved, so the preferences written below
        // go to this test's own memory store.
        platform::SettingsStore::SetCurrent(store);
        namespace fs = std::filesystem;
        // Remembered before the content directory is replaced. The copies below read from it and
        // TearDown restores it.
        shipped = platform::ContentDirectory();
        const std::string root = content.Path();
        // copy_file does not create missing directories, so these three have to exist first.
        for (const char* dir : {"scenes", "templates", "sounds"}) fs::create_directories(root + "/" + dir);
        for (const char* file : {"templates/Success.yaml", "templates/Fail.yaml", "sounds/Shell.yaml"})
            fs::copy_file(shipped + "/" + file, root + "/" + file);
        fs::copy(shipped + "/fonts", root + "/fonts", fs::copy_options::recursive);
        // A scene with one named object is enough, since the tests only ask whether it has become
        // the active scene.
        std::ofstream(root + "/scenes/SuccessScene.yaml") << "objects:\n  - name: Main Camera\n";
        // Puts the facade and both network managers on one object, so both references of AdManager
        // lead to the same path.
        std::ofstream(root + "/templates/AdsStartup.yaml") << R"(objects:
  - name: Ads
    components:
      - type: AdManager
        _maxAdManager: /Ads
        _adMobManager: /Ads
      - type: MaxAdManager
      - type: AdMobManager
)";
        // Switched only after the folder is complete, so nothing is looked up in a half-filled
        // one.
        platform::SetContentDirectory(root);
        // The listener captures this, so its id is kept and TearDown removes it before the fixture
        // is destroyed.
        outcomeListener = LevelOutcomeEvents::Started().Add(
            [this](LevelOutcome o, const std::string& scene) { outcomes.emplace_back(o, scene); });
        // Stores the game time of each ad-break screen. Tests subtract their own t0 from it to get
        // the delay after Win.
        LevelBase::ShowAdBreakScreen.Add([this] { adBreaks.push_back(engine::Time::time); });
        // Level 7 is what the analytics check expects as the padded text 007.
        PlayerPrefsManager::SetCurrentLevel(7);
    }
    void TearDown() override {
        LevelOutcomeEvents::Started().Remove(outcomeListener);
        // Time is set running again for the next test, whatever a test did to timeScale.
        engine::Time::timeScale = 1;
        platform::SetContentDirectory(shipped);
        EngineTest::TearDown();
        platform::SettingsStore::SetCurrent(nullptr);
    }

    static void Remote(const std::string& key, const std::string& value) {
        platform::RemoteConfigService::SetRemoteValue(key, value);
    }
    // The ad facade, set up as at start-up with open gates; with `fill` it waits until an
    // interstitial is ready.
    static void StartAds(bool fill) {
        // The fill setting has to be in place before the facade starts requesting ads. A failed
        // ASSERT in this helper ends only the helper and not the test that called it.
        platform::AdNetworks::SetFill(fill);
        ASSERT_NE(engine::InstantiateTemplate("AdsStartup"), nullptr);
        AdManager::Init(AdManager::BannerPosition::BottomCenter, {}, {}, {}, {}, {}, {});
        if (fill) {
            ASSERT_TRUE(engine::Loop::RunUntil([] { return AdManager::ReadyToShowInterstitial(); }, 10));
        }
    }
    OutcomeProbeLevel* LoadLevel() {
        LoadScene(LEVEL_SCENE, [](engine::Scene& s) { s.CreateObject("Level")->AddComponent<OutcomeProbeLevel>(); });
        return engine::SceneManager::ActiveScene().FindComponent<OutcomeProbeLevel>();
    }
    static engine::GameObject* Overlay(const char* name) { return engine::SceneManager::ActiveScene().Find(name); }
    // Runs frames until `cond` holds; the game time elapsed since `t0`, or -1.
    static double TimeUntil(const std::function<bool()>& cond, double t0, double maxSeconds = 10) {
        // The -1 for a timeout cannot be mistaken for a real wait, so callers can compare the
        // result directly or just ask for more than 0.
        return engine::Loop::RunUntil(cond, maxSeconds) ? engine::Time::time - t0 : -1;
    }
    static bool InSuccessScene() { return engine::SceneManager::ActiveSceneName() == "SuccessScene"; }
    // The simulator's list grows over a whole test, so a test that shows several ads compares
    // sizes before and after instead of expecting one entry.
    static std::vector<platform::AdSdkCall> InterstitialShows() {
        return platform::AdNetworkSimulator::Calls(platform::AdNetwork::Max, "ShowInterstitial");
    }

    std::shared_ptr<platform::MemorySettingsStore> store = std::make_shared<platform::MemorySettingsStore>();
    testsupport::TempDir content;
    std::string shipped;
    engine::ListenerId outcomeListener = 0;
    std::vector<std::pair<LevelOutcome, std::string>> outcomes;
    std::vector<double> adBreaks;
};

TEST_F(LevelBaseOutcomeTest, WinWithoutInterstitialReady) {
    StartAds(false);
    // Marks the level as skipped, so the later check shows that winning it removes the mark.
    PlayerPrefsManager::SkipLevel(7);
    // The event reports 1284, which is 50 more than the amount added here. The level and bulb
    // counts are padded to three digits, while the longer gem count stays whole.
    PlayerPrefsManager::AddGem(1234);
    OutcomeProbeLevel* level = LoadLevel();
    const double t0 = engine::Time::time;

    level->Win(1.5);
    // No frame has run since Win, so the event and the outcome notice must be sent by the call
    // itself. Only the overlay waits for the delay.
    EXPECT_TRUE(platform::AnalyticsRecorder::WasSent(
        "c_complete_level", {{"level", "007"}, {"total_bulb", "050"}, {"total_gem", "1284"}}));
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0], std::make_pair(LevelOutcome::Win, std::string(LEVEL_SCENE)));
    EXPECT_EQ(Overlay("Success"), nullptr);

    // The argument of Win is the delay before the overlay: 1.5 s is 96 frames of 1/64 s, which a
    // double holds exactly.
    EXPECT_DOUBLE_EQ(TimeUntil([] { return Overlay("Success") != nullptr; }, t0), 1.5);
    EXPECT_TRUE(engine::SoundManager::PlayedSinceSceneLoad("gen-tick"));
    EXPECT_FALSE(PlayerPrefsManager::IsLevelSkipped(7));
    engine::GameObject* overlay = Overlay("Success");
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(overlay->GetComponent<engine::Canvas>()->SortingLayerName(), "Front2");
    EXPECT_NE(overlay->GetComponentInChildren<engine::Image>(), nullptr);
    EXPECT_NE(overlay->GetComponentInChildren<engine::TextLabel>(), nullptr);

    // Nothing is ready, so the facade answers the request at 3.0 s at once.
    EXPECT_DOUBLE_EQ(TimeUntil(InSuccessScene, t0), 3.0);
    EXPECT_TRUE(adBreaks.empty());
    EXPECT_TRUE(InterstitialShows().empty());
}

TEST_F(LevelBaseOutcomeTest, AdBreakScreenFollowsTheRemoteRule) {
    StartAds(true);
    struct Case {
        const char* remote;
        int showedBefore;
        // The cases show the rule. With 0 there is no ad-break screen, with 1 it comes only if
        // none was shown before, and with 2 it comes either way.
        bool adBreak;
    } cases[] = {{"0", 0, false}, {"1", 0, true}, {"1", 1, false}, {"2", 1, true}, {"2", 0, true}};
    platform::SettingsStore& prefs = platform::SettingsStore::Current();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("remote ") + c.remote + ", shown before " + std::to_string(c.showedBefore));
        Remote("ad_break_screen_show_android", c.remote);
        prefs.SetInt("ad_break_showed", c.showedBefore);
        adBreaks.clear();
        OutcomeProbeLevel* level = LoadLevel();
        // The case before has used up an interstitial, so this waits until another one is ready.
        // Otherwise the win would take the path without an ad.
        ASSERT_TRUE(engine::Loop::RunUntil([] { return AdManager::ReadyToShowInterstitial(); }, 10));
        const std::size_t showsBefore = InterstitialShows().size();
        const double t0 = engine::Time::time;
        // The simulator stamps its calls in real time, so they need a start point of their own
        // beside the game time in t0.
        const double real0 = engine::Time::realtimeSinceStartup;

        level->Win(1.5);
        // Without the screen the ad comes at 1.5 + 1.5 = 3.0 s. With it, the screen comes at 1.5 +
        // 1.0 = 2.5 s and the ad 2.0 s later, at 4.5 s.
        ASSERT_EQ(TimeUntil([&] { return InterstitialShows().size() > showsBefore; }, t0), c.adBreak ? 4.5 : 3.0);
        EXPECT_DOUBLE_EQ(InterstitialShows().back().time - real0, c.adBreak ? 4.5 : 3.0);
        ASSERT_EQ(adBreaks.size(), c.adBreak ? 1u : 0u);
        if (c.adBreak) {
            EXPECT_DOUBLE_EQ(adBreaks[0] - t0, 2.5);
        }
        // The saved mark becomes 1 when the screen is shown and is otherwise left alone: remote
        // value 1 with 1 saved shows no screen and keeps the 1.
        EXPECT_EQ(prefs.GetInt("ad_break_showed", 0), c.adBreak ? 1 : c.showedBefore);
        // The ad-break screen hides the success overlay.
        ASSERT_NE(Overlay("Success"), nullptr);
        EXPECT_EQ(Overlay("Success")->ActiveSelf(), !c.adBreak);

        EXPECT_FALSE(InSuccessScene());  // held until the facade answers
        EXPECT_GT(TimeUntil(InSuccessScene, t0), 0);
    }
}

TEST_F(LevelBaseOutcomeTest, TimeScaleZeroHoldsTheWinSequence) {
    StartAds(true);
    // The value 2 brings up the ad-break screen whatever is saved, so the sequence has all its
    // waits: 1.5 s, 1.0 s and 2.0 s.
    Remote("ad_break_screen_show_android", "2");
    OutcomeProbeLevel* level = LoadLevel();
    level->Win(1.5);
    EXPECT_TRUE(platform::AnalyticsRecorder::WasSent("c_complete_level"));  // not held
    // Uses 1.0 s of the 1.5 s delay. After the stop, the 0.5 s that is left must be enough, so the
    // wait resumes and does not start again.
    engine::Loop::RunFor(1.0);
    engine::Time::timeScale = 0;  // the hint panel opens
    // 20 s is far longer than the whole sequence of 4.5 s, so a wait that ran on real time would
    // show up here.
    engine::Loop::RunFor(20);
    EXPECT_EQ(Overlay("Success"), nullptr);
    engine::Time::timeScale = 1;
    engine::Loop::RunFor(0.5);
    EXPECT_NE(Overlay("Success"), nullptr);

    // Held again between the overlay and the ad break, and during the ad-break screen.
    engine::Time::timeScale = 0;
    engine::Loop::RunFor(20);
    EXPECT_TRUE(adBreaks.empty());
    engine::Time::timeScale = 1;
    // Covers the full second between overlay and ad-break screen, none of which may have passed
    // during the stop.
    engine::Loop::RunFor(1.0);
    EXPECT_EQ(adBreaks.size(), 1u);
    engine::Time::timeScale = 0;
    engine::Loop::RunFor(20);
    EXPECT_TRUE(InterstitialShows().empty());
    EXPECT_FALSE(InSuccessScene());
    engine::Time::timeScale = 1;
    // The 2.0 s of the ad-break screen. The interstitial is requested at its end, and the success
    // scene follows once the ad is answered.
    engine::Loop::RunFor(2.0);
    EXPECT_EQ(InterstitialShows().size(), 1u);
    EXPECT_TRUE(engine::Loop::RunUntil(InSuccessScene, 10));
}

TEST_F(LevelBaseOutcomeTest, ResShowsTheFailOverlayThenReloads) {
    OutcomeProbeLevel* level = LoadLevel();
    int loads = 0;
    // Added after LoadLevel, so loads counts only the reload that Res causes. It captures a local
    // variable and is therefore removed at the end of the test.
    const auto id = engine::SceneManager::SceneLoaded().Add([&](engine::Scene&) { ++loads; });
    const double t0 = engine::Time::time;

    level->Res(0);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0], std::make_pair(LevelOutcome::Fail, std::string(LEVEL_SCENE)));
    // Even with a delay of 0 the overlay does not come up inside the call, but one frame later.
    EXPECT_DOUBLE_EQ(TimeUntil([] { return Overlay("Fail") != nullptr; }, t0), FRAME);  // the next frame
    EXPECT_TRUE(engine::SoundManager::PlayedSinceSceneLoad("gen-wrong"));
    // The reload is timed from the overlay and not from Res, so the one-frame delay does not enter
    // the 1.5 s.
    const double overlayAt = engine::Time::time;

    EXPECT_DOUBLE_EQ(TimeUntil([&] { return loads == 1; }, overlayAt), 1.5);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), LEVEL_SCENE);
    EXPECT_EQ(Overlay("Fail"), nullptr);
    auto* fresh = engine::SceneManager::ActiveScene().FindComponent<OutcomeProbeLevel>();
    ASSERT_NE(fresh, nullptr);
    // The old level went with its scene, so the call needs the freshly found one. Its outcome
    // counts again because the limit of one outcome belongs to the level object, not to the scene
    // name.
    fresh->Res(0);  // the reloaded level is a new attempt
    EXPECT_EQ(outcomes.size(), 2u);
    engine::SceneManager::SceneLoaded().Remove(id);
}

TEST_F(LevelBaseOutcomeTest, ASecondOutcomeOfOneAttemptStartsNothing) {
    StartAds(false);
    struct Case {
        const char* name;
        bool secondIsWin;
    } cases[] = {{"Win then Win", true}, {"Win then Res", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the events for each case, so the single event expected below is the one from the
        // first Win.
        platform::AnalyticsRecorder::Reset();
        outcomes.clear();
        OutcomeProbeLevel* level = LoadLevel();
        int loads = 0;
        const auto id = engine::SceneManager::SceneLoaded().Add([&](engine::Scene&) { ++loads; });
        engine::LogCapture log;

        level->Win(1.5);
        // Falls within the 1.5 s delay, so the second call comes while the first sequence is still
        // waiting.
        engine::Loop::RunFor(0.5);
        // The second call has no delay of its own, so if it were accepted it would overtake the
        // first.
        if (c.secondIsWin) level->Win(0);
        else level->Res(0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.secondIsWin ? "Win()" : "Res()"));
        EXPECT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(platform::AnalyticsRecorder::AnalyticsEvents().size(), 1u);

        ASSERT_TRUE(engine::Loop::RunUntil(InSuccessScene, 10));
        // Keeps running after the scene change, so that a stray fail sequence, which reloads 1.5 s
        // after its overlay, would have time to raise loads to 2.
        engine::Loop::RunFor(3);
        EXPECT_EQ(loads, 1);
        EXPECT_TRUE(InSuccessScene());
        engine::SceneManager::SceneLoaded().Remove(id);
    }
}

TEST_F(LevelBaseOutcomeTest, ResAfterItsLevelIsGoneDoesNothing) {
    OutcomeProbeLevel* level = LoadLevel();
    level->Res(0.5);
    // Replaces the scene before the 0.5 s delay is over. The pending sequence must end with its
    // level, or the overlay, the sound and a reload would reach the new scene.
    LoadScene("Elsewhere", [](engine::Scene& s) { s.CreateObject("Camera"); });
    // Longer than the delay and the overlay time together, 0.5 + 1.5 = 2.0 s.
    engine::Loop::RunFor(3);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Elsewhere");
    EXPECT_EQ(Overlay("Fail"), nullptr);
    EXPECT_FALSE(engine::SoundManager::PlayedSinceSceneLoad("gen-wrong"));
}

TEST_F(LevelBaseOutcomeTest, DisableImageHidesOnlyTheLiveLevelsSuccessOverlay) {
    StartAds(false);
    LevelBase::DisableImage();  // no overlay yet: nothing to do
    OutcomeProbeLevel* level = LoadLevel();
    level->Win(0);
    // Six or so frames: enough for the overlay of a win without delay, and well before the change
    // to the success scene 1.5 s after it.
    engine::Loop::RunFor(0.1);
    ASSERT_NE(Overlay("Success"), nullptr);
    LevelBase::DisableImage();
    EXPECT_FALSE(Overlay("Success")->ActiveSelf());

    // A failed level's overlay is never hidden.
    OutcomeProbeLevel* next = LoadLevel();
    next->Res(0);
    engine::Loop::RunFor(0.1);
    LevelBase::DisableImage();
    ASSERT_NE(Overlay("Fail"), nullptr);
    EXPECT_TRUE(Overlay("Fail")->ActiveSelf());
}

}  // namespace
