// The level-start report and the texts of the level display.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/Text.h"
#include "services/ads/AdManager.h"
#include "tests/shell/LevelUITestSupport.h"

using DoredUvuraz::TavioLibs::AdsManager::Core::AdManager;

namespace leveluitest {
namespace {

// Checks what the level display does on its own once a level has started: after one second of game
// time it reports the level start and, at play position 1, asks for the ad banner. SetUp creates
// an ad manager that outlives scene loads, then each test loads a level, runs the loop to either
// side of that second and reads the recorded events. The last test checks the texts of the display
// instead.
class LevelStartEventSenderTest : public LevelUITest {
protected:
    // The base SetUp comes first because it creates the templates folder written to here. All
    // three ad components sit on one object, so both manager references point back to /Ads.
    void SetUp() override {
        LevelUITest::SetUp();
        std::ofstream(content.Path() + "/templates/AdsStartup.yaml") << R"(objects:
  - name: Ads
    components:
      - type: AdManager
        _maxAdManager: /Ads
        _adMobManager: /Ads
      - type: MaxAdManager
      - type: AdMobManager
)";
        ASSERT_NE(engine::InstantiateTemplate("AdsStartup"), nullptr);
        // Without this the ad manager would go away with the current scene when a test loads its
        // level.
        engine::DontDestroyOnLoad(engine::FindGameObject("Ads"));
        AdManager::Init(AdManager::BannerPosition::BottomCenter, {}, {}, {}, {}, {}, {});
    }
    static bool Sent(const std::string& name) { return LastEvent(name).has_value(); }
};

TEST_F(LevelStartEventSenderTest, OneSecondOfGameTimeAfterTheStartTheLevelStartIsReported) {
    // Adds the difference to the present balance, so the count ends at exactly 7 whatever the
    // start value was.
    PlayerPrefsManager::AddCoin(7 - PlayerPrefsManager::CoinCount());
    PlayerPrefsManager::AddGem(1234 - PlayerPrefsManager::GemCount());
    LoadLevel();
    engine::Loop::RunFor(0.9);
    EXPECT_FALSE(Sent("c_start_level"));
    EXPECT_FALSE(AdManager::ShouldDisplayBannerView());
    // Takes the run from 0.9 to 1.1 s, across the one-second mark.
    engine::Loop::RunFor(0.2);
    EXPECT_TRUE(Sent("c_StartLevel_001"));
    auto start = LastEvent("c_start_level");
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->HasParameter("level", "001"));
    // Numbers are padded to three digits and longer ones are kept whole: 7 becomes "007", 1234
    // stays "1234".
    EXPECT_TRUE(start->HasParameter("total_bulb", "007"));
    EXPECT_TRUE(start->HasParameter("total_gem", "1234"));
    EXPECT_TRUE(AdManager::ShouldDisplayBannerView());  // play position 1 asks for the banner
}

TEST_F(LevelStartEventSenderTest, OtherPositionsDoNotAskForTheBanner) {
    PlayerPrefsManager::SetCurrentLevel(2);
    std::ofstream(content.Path() + "/scenes/Level2Probe.yaml") << R"(objects:
  - name: Level
    components:
      - type: ProbeLevel
  - template: LevelUI
)";
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Level2Probe"));
    engine::Loop::RunFor(1.2);
    // Must hold before the banner check below, which would also pass if the report had simply not
    // come yet.
    ASSERT_TRUE(Sent("c_start_level"));
    EXPECT_TRUE(LastEvent("c_start_level")->HasParameter("level", "002"));
    EXPECT_FALSE(AdManager::ShouldDisplayBannerView());
}

TEST_F(LevelStartEventSenderTest, AScreenThatHoldsTheGameDelaysTheReport) {
    LoadLevel();
    engine::Loop::RunFor(0.5);
    ASSERT_NE(OpenHints(), nullptr);
    // The panel stops game time, so these 3 s do not count. The report is due after 0.5 s before
    // the panel plus 0.5 s after it: 0.4 s is too short, 0.2 s more is enough.
    engine::Loop::RunFor(3);
    EXPECT_FALSE(Sent("c_start_level"));
    HintPanel::Instance->ClosePanel();
    engine::Loop::RunFor(0.4);
    EXPECT_FALSE(Sent("c_start_level"));
    engine::Loop::RunFor(0.2);
    EXPECT_TRUE(Sent("c_start_level"));
}

TEST_F(LevelStartEventSenderTest, ADisplayWithoutALevelReportsNothing) {
    // The scene has the display but no level component, so there is nothing to report however long
    // it runs.
    std::ofstream(content.Path() + "/scenes/NoLevel.yaml") << "objects:\n  - template: LevelUI\n";
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("NoLevel"));
    engine::Loop::RunFor(2);
    EXPECT_TRUE(EventNames().empty());
    EXPECT_FALSE(AdManager::ShouldDisplayBannerView());
}

TEST_F(LevelStartEventSenderTest, TheDisplayShowsTheQuestionAndTheCaptionInTheLanguageFont) {
    PlayerPrefsManager::SetCurrentLevel(1);
    LoadLevel();
    auto* question = Must("/LevelUI/Canvas/QuestionText").GetComponent<engine::TextLabel>();
    auto* caption = Must("/LevelUI/Canvas/LevelText").GetComponent<engine::TextLabel>();
    // The question is looked up by level id, 157, while the caption shows the play position, 1.
    EXPECT_EQ(question->Text(), "Find the key");
    EXPECT_EQ(caption->Text(), "Level 1");
    ASSERT_TRUE(caption->Font());
}

}  // namespace
}  // namespace leveluitest
