/*
 * Checks which attribution events are tracked for a saved level and play time, and how duplicate
 * controllers behave. The tokens are put into the environment before the tests run. A milestone
 * test stores the player's state, loads a scene with AdjustEventController, lets a frame pass and
 * then asks for the check; the recorder shows the outcome. The settings store doubles as a witness
 * of the order between saving and tracking.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "foundation/storage/PlayerPrefsExtensions.h"
#include "foundation/timer/TavioTimer.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/MemorySettingsStore.h"
#include "services/attribution/AdjustController.h"
#include "services/attribution/AdjustEventController.h"
#include "state/PlayerPrefsManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::AnalyticsRecorder;

// Initialised before the test bodies run, so the values are in place when the controllers start.
// The storage key keeps a value that is already set, while the tokens overwrite theirs because the
// tests compare them exactly.
const bool SETTINGS = [] {
    ::setenv("ZERBIN_STORAGE_KEY", "test-pass-phrase-0123456", 0);
    ::setenv("ZERBIN_ATTRIBUTION_APP_TOKEN", "apptoken0001", 1);
    // The token contains its level, so a tracked name tells which milestone was sent: level 50
    // gives tok50.
    for (int level : {20, 50, 100, 150, 200, 250, 300})
        ::setenv(("ZERBIN_ATTRIBUTION_TOKEN_LEVEL_" + std::to_string(level)).c_str(),
                 ("tok" + std::to_string(level)).c_str(), 1);
    return true;
}();

// Notes, at every save, whether the milestone mark was already stored and how many
// attribution events had been tracked.
class ObservingStore : public platform::MemorySettingsStore {
public:
    // The milestone to watch; at zero no notes are taken and saves stays empty.
    int level = 0;
    struct SaveSeen {
        bool marked;
        size_t tracked;
    };
    std::vector<SaveSeen> saves;
    void Save() override {
        // The note is taken before the base class saves, so it shows the state that this save is
        // about to write.
        if (level) saves.push_back({PlayerPrefsManager::IsAdjustReachLevelEventSent(level),
                                    AnalyticsRecorder::AttributionEvents().size()});
        MemorySettingsStore::Save();
    }
};

class AttributionMilestoneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::SettingsStore::SetCurrent(store);
    }
    // The base class is torn down while the store is still current, so a save during shutdown
    // still has this store to go to.
    void TearDown() override {
        EngineTest::TearDown();
        platform::SettingsStore::SetCurrent(nullptr);
    }
    // The saved state of a player at `position` with `seconds` of play, and the start-up
    // object with the milestone controller, started.
    void Begin(int position, int seconds) {
        // Level and seconds are stored before the scene loads, so that the controller and its
        // timer start from them.
        PlayerPrefsManager::SetCurrentLevel(position);
        Tavio::TavioLibs::Utils::PlayerPrefsExtensions::SetToPlayerPrefs(seconds, "TavioTimer.SecondsPast");
        LoadScene("Boot", [](engine::Scene& s) { s.CreateObject("Adjust")->AddComponent<AdjustEventController>(); });
        Frames(1);
    }
    static std::vector<std::string> Tracked() {
        std::vector<std::string> names;
        for (const auto& e : AnalyticsRecorder::AttributionEvents()) names.push_back(e.name);
        return names;
    }
    std::shared_ptr<ObservingStore> store = std::make_shared<ObservingStore>();
};

TEST_F(AttributionMilestoneTest, MilestoneIsSentOnlyAtItsLevelWithEnoughPlayTime) {
    struct Case {
        int position, seconds;
        std::vector<std::string> tracked;
    };
    // The milestone is one above the stored position: 19 stands for level 20 and needs 120
    // seconds, so 119 sends nothing. Positions 18 and 300 stand for 19 and 301, which are no
    // milestones however long the play time.
    const Case cases[] = {
        {19, 120, {"tok20"}}, {19, 119, {}},       {49, 299, {}}, {49, 300, {"tok50"}},
        {18, 9999, {}},       {299, 1800, {"tok300"}}, {300, 9999, {}},
    };
    for (const Case& c : cases) {
        // The old runtime goes first, while its own store is still current. The new store carries
        // no mark or play time over from the previous case.
        runtime.reset();
        platform::SettingsStore::SetCurrent(store = std::make_shared<ObservingStore>());
        runtime = std::make_unique<engine::Runtime>();
        Begin(c.position, c.seconds);
        AdjustEventController::Instance()->CheckAndSentReachLevelEvent();
        EXPECT_EQ(Tracked(), c.tracked) << "position " << c.position << ", " << c.seconds << " s";
    }
}

TEST_F(AttributionMilestoneTest, TheMarkIsSavedBeforeTheEventIsTrackedAndNeverSentAgain) {
    // Set before the scene loads, so that saves made during start-up are noted too.
    store->level = 50;
    Begin(49, 300);
    AdjustEventController::Instance()->CheckAndSentReachLevelEvent();
    ASSERT_EQ(Tracked(), std::vector<std::string>{"tok50"});
    ASSERT_FALSE(store->saves.empty());
    EXPECT_TRUE(store->saves.back().marked);
    // At the last save the mark was set and nothing had been tracked. If the run ended between the
    // two steps, the event would be lost, not sent twice.
    EXPECT_EQ(store->saves.back().tracked, 0u);
    Frames(120);
    AdjustEventController::Instance()->CheckAndSentReachLevelEvent();
    EXPECT_EQ(Tracked().size(), 1u);
}

TEST_F(AttributionMilestoneTest, TooLittlePlayTimeIsNotMadeUpLater) {
    Begin(49, 299);
    AdjustEventController::Instance()->CheckAndSentReachLevelEvent();
    Frames(120);  // two more seconds of play
    // From position 50 the check looks at level 51, so the missed level 50 is not considered
    // again, although the play time has now passed 300 seconds.
    PlayerPrefsManager::SetCurrentLevel(50);
    AdjustEventController::Instance()->CheckAndSentReachLevelEvent();
    EXPECT_TRUE(Tracked().empty());
    EXPECT_FALSE(PlayerPrefsManager::IsAdjustReachLevelEventSent(50));
}

TEST_F(AttributionMilestoneTest, ASecondControllerRemovesItsObjectAndLeavesTheCounterRunning) {
    Begin(1, 0);
    AdjustEventController* first = AdjustEventController::Instance();
    engine::GameObject* second = engine::SceneManager::ActiveScene().CreateObject("Adjust2");
    // The reference can be tested after the object is destroyed, which the raw pointer cannot.
    engine::Ref<engine::GameObject> secondRef(second);
    second->AddComponent<AdjustEventController>();
    Frames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(AdjustEventController::Instance(), first);
    const int before = TavioTimer::Instance()->SecondsPast();
    // At 60 frames a second 130 frames are a little over two seconds, enough for two whole seconds
    // to be counted.
    Frames(130);
    EXPECT_GE(TavioTimer::Instance()->SecondsPast(), before + 2);
}

TEST_F(AttributionMilestoneTest, AttributionStartsOnceWithTheAppTokenFromTheSettings) {
    engine::GameObject* second = nullptr;
    // Both controllers are in the scene from the beginning, yet attribution may start only once.
    // Unlike a duplicate AdjustEventController, the extra component here must leave its object
    // alive.
    LoadScene("Boot", [&](engine::Scene& s) {
        s.CreateObject("A")->AddComponent<AdjustController>();
        second = s.CreateObject("B");
        second->AddComponent<AdjustController>();
    });
    Frames(2);
    EXPECT_EQ(AnalyticsRecorder::AttributionStartCount(), 1);
    const platform::AttributionConfig config = AnalyticsRecorder::LastAttributionConfig();
    EXPECT_EQ(config.appToken, "apptoken0001");
    EXPECT_EQ(config.environment, platform::AttributionConfig::Environment::Production);
    EXPECT_TRUE(config.allowSuppressLogLevel && config.sendInBackground && config.preinstallTracking);
    EXPECT_EQ(config.logLevel, platform::AttributionConfig::LogLevel::Info);
    // The duplicate removed only itself.
    EXPECT_TRUE(second->Alive());
    EXPECT_EQ(second->GetComponent<AdjustController>(), nullptr);
}

}  // namespace
