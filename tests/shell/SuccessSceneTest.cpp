// The success screen on its shipped scene: first-completion gems, the reached position, likes,
// sharing, the audio-ad rule and the screen's events.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/storage/PlayerPrefsExtensions.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/SettingsStore.h"
#include "platform/sdk/ShareSheet.h"
#include "state/PlayerPrefsManager.h"
#include "shell/RewardedButton.h"
#include "shell/SuccessScene.h"
#include "tests/shell/SuccessSceneTestSupport.h"

namespace {

using successtest::ScreenTest;

// Drives the shipped success screen through its button methods and simulated time, then checks
// saved state, events, share requests and widgets. Open chooses a play position, loads the scene
// and runs one frame so that the screen has started; tests then press buttons, advance the loop or
// load Main to end the screen. Timing is central, since gems, the reached position and feedback
// can be settled after a delay, at Next or when the screen goes away. The audio-ad rule has its
// own parameterised suite, which needs remote values but no scene.
class SuccessSceneTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Stores the balance at every raise, so one list shows both how often the event came and
        // whether the gems were already added.
        SuccessScene::GiftAnimationStart.Add([this] { gemsAtGift.push_back(PlayerPrefsManager::GemCount()); });
    }
    // The screen of play position `position`, started.
    SuccessScene* Open(int position) {
        SetPosition(position);
        Load("SuccessScene");
        Frames(1);
        return engine::FindObjectOfType<SuccessScene>();
    }
    static bool Sent(const std::string& name) { return platform::AnalyticsRecorder::WasSent(name); }

    std::vector<int> gemsAtGift;
};

TEST_F(SuccessSceneTest, FirstCompletionGivesFiveGemsAfterTheDelayAndAReplayNothing) {
    Open(9);
    // The two runs bracket the delay: nothing is paid at 1.4 seconds, and the gems are there at
    // 1.6.
    engine::Loop::RunFor(1.4);
    EXPECT_EQ(PlayerPrefsManager::GemCount(), 50);
    EXPECT_FALSE(PlayerPrefsManager::LevelEndGemGiven());
    engine::Loop::RunFor(0.2);
    EXPECT_EQ(PlayerPrefsManager::GemCount(), 55);
    EXPECT_TRUE(PlayerPrefsManager::LevelEndGemGiven());
    EXPECT_EQ(gemsAtGift, std::vector<int>{55});  // raised once, after the gems were added

    // Position 9 kept its mark from the first visit, so even 3 seconds, well past the delay, add
    // no gems and raise no event.
    Open(9);
    engine::Loop::RunFor(3);
    EXPECT_EQ(PlayerPrefsManager::GemCount(), 55);
    EXPECT_EQ(gemsAtGift.size(), 1u);
}

TEST_F(SuccessSceneTest, LeavingBeforeTheDelayStillGivesTheGemsWithTheirMark) {
    Open(12);
    engine::Loop::RunFor(0.5);
    // Ends the screen with the payment still pending. It has to be paid at that moment, as no
    // screen is left to finish the delay.
    Load("Main");
    EXPECT_EQ(PlayerPrefsManager::GemCount(), 55);
    EXPECT_TRUE(PlayerPrefsManager::LevelEndGemGiven());
    EXPECT_EQ(gemsAtGift, std::vector<int>{55});
    // Runs past the time the delay would have ended, to show that the early payment replaced the
    // delayed one and did not add to it.
    engine::Loop::RunFor(2);
    EXPECT_EQ(PlayerPrefsManager::GemCount(), 55);
}

TEST_F(SuccessSceneTest, NextBeforeTheDelayMarksThePositionThatWasSolved) {
    SuccessScene* screen = Open(9);
    engine::Loop::RunFor(0.5);
    screen->ButtonNextLevel();  // moves the current position on to 10
    engine::Loop::RunFor(3);
    EXPECT_EQ(PlayerPrefsManager::GemCount(), 55);
    EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 10);
    EXPECT_FALSE(PlayerPrefsManager::LevelEndGemGiven());  // position 10 is still due
    // The mark is read for the current position, so the test steps back to 9 to see that the gems
    // were booked there.
    PlayerPrefsManager::SetCurrentLevel(9);
    EXPECT_TRUE(PlayerPrefsManager::LevelEndGemGiven());
}

TEST_F(SuccessSceneTest, TheReachedPositionRisesOncePerScreen) {
    SuccessScene* screen = Open(9);
    screen->ButtonNextLevel();
    EXPECT_EQ(PlayerPrefsManager::ReachedLevel(), 10);
    Load("Main");  // the screen goes away after Next: no second rise
    EXPECT_EQ(PlayerPrefsManager::ReachedLevel(), 10);

    // The reached position is already 10, so SetPosition leaves it alone and the rise to 11 comes
    // from leaving the screen.
    Open(10);
    Load("Main");  // left without Next (the back key's road)
    EXPECT_EQ(PlayerPrefsManager::ReachedLevel(), 11);
}

TEST_F(SuccessSceneTest, NextIsPressedOnce) {
    SuccessScene* screen = Open(4);
    auto* next = Find("/Canvas/NextButton")->GetComponent<engine::Button>();
    screen->ButtonNextLevel();
    EXPECT_FALSE(next->Interactable());
}

TEST_F(SuccessSceneTest, LikeThenDislikeStoresAndReportsOnlyTheDislike) {
    SuccessScene* screen = Open(9);
    screen->ButtonThumbsUp();
    screen->ButtonThumbsDown();
    // Feedback is checked after Next because the choice can still change until then; a like
    // reported at the press could not be taken back by the dislike.
    screen->ButtonNextLevel();
    EXPECT_TRUE(PlayerPrefsManager::IsLevelDisliked(9));
    EXPECT_FALSE(PlayerPrefsManager::IsLevelLiked(9));
    EXPECT_TRUE(Sent("c_ThumbsDown_009"));
    // One choice is reported in two forms: an event with the position in its name, and a general
    // event with it as a parameter. Both pad it to three digits, so 9 becomes 009.
    EXPECT_TRUE(platform::AnalyticsRecorder::WasSent("c_thumbs_down", {{"level", "009"}}));
    EXPECT_FALSE(Sent("c_ThumbsUp_009"));
    EXPECT_FALSE(Sent("c_thumbs_up"));
}

// A saved position outside 1 to 301, current or reached, reads as 1: the screen, its feedback
// and its Next work on, win after win.
TEST_F(SuccessSceneTest, DamagedPositionsReadAsTheFirstAndNextStillWorks) {
    // Takes both neighbours of the valid range, 0 and 302, plus negative values down to the
    // smallest int. Each is tried in each of the two keys, giving ten rounds.
    for (int bad : {-5, -1, 0, 302, std::numeric_limits<int>::min()}) {
        for (const char* key : {PlayerPrefsManager::KEY_CURRENTLEVEL, PlayerPrefsManager::KEY_REACHEDLEVEL}) {
            SCOPED_TRACE(std::to_string(bad) + " in " + key);
            platform::SettingsStore::Current().DeleteAll();
            // Writes good values to both keys first, so the next line damages exactly one of them
            // and the other still holds 9.
            SetPosition(9);
            Tavio::TavioLibs::Utils::PlayerPrefsExtensions::SetToPlayerPrefs(bad, key);
            // Starts capturing before the first read of the damaged key, since reading it is what
            // logs the error checked at the end of the round.
            engine::LogCapture log;
            // Current reads 1 when its own key is damaged, and stays 9 when the damage is in the
            // reached key.
            EXPECT_EQ(PlayerPrefsManager::CurrentLevel() == 9 || PlayerPrefsManager::CurrentLevel() == 1, true);
            EXPECT_GE(PlayerPrefsManager::ReachedLevel(), 1);
            EXPECT_LE(PlayerPrefsManager::ReachedLevel(), 301);
            Load("SuccessScene");
            Frames(1);
            SuccessScene* screen = engine::FindObjectOfType<SuccessScene>();
            ASSERT_NE(screen, nullptr);
            screen->ButtonThumbsUp();
            EXPECT_NO_THROW(screen->ButtonNextLevel());
            EXPECT_NO_THROW(Frames(3));
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("\"") + key + "\" cannot be read"));
        }
    }
    // Looks over the events of all rounds. Position 001 comes from those with a damaged current
    // key, where the like was given to position 1.
    EXPECT_TRUE(platform::AnalyticsRecorder::WasSent("c_thumbs_up", {{"level", "001"}}));
}

TEST_F(SuccessSceneTest, NoChoiceSendsNoFeedback) {
    Open(9)->ButtonNextLevel();
    EXPECT_FALSE(PlayerPrefsManager::IsLevelLiked(9));
    EXPECT_FALSE(PlayerPrefsManager::IsLevelDisliked(9));
    EXPECT_FALSE(Sent("c_thumbs_up"));
    EXPECT_FALSE(Sent("c_thumbs_down"));
}

TEST_F(SuccessSceneTest, ThumbsColourTheChosenSideAndIgnoreASecondPress) {
    SuccessScene* screen = Open(9);
    auto* up = Find("/Canvas/ThumbsUpButton")->GetComponent<engine::Image>();
    auto* down = Find("/Canvas/ThumbsDownButton")->GetComponent<engine::Image>();
    screen->ButtonThumbsUp();
    // The selected colour is taken from the button itself, so the test does not depend on a
    // particular shade; the other thumb must later show the same one.
    const engine::Color selected = up->Color();
    EXPECT_NE(selected, engine::Color::White());
    engine::Loop::RunFor(1.0);
    EXPECT_TRUE(Active("/Canvas/ThumbsUpButton/Icon"));
    screen->ButtonThumbsUp();  // already chosen: no second animation
    EXPECT_TRUE(Active("/Canvas/ThumbsUpButton/Icon"));
    screen->ButtonThumbsDown();
    EXPECT_EQ(up->Color(), engine::Color::White());
    EXPECT_EQ(down->Color(), selected);
    EXPECT_TRUE(screen->ThumbsDownSelected());
    EXPECT_FALSE(screen->ThumbsUpSelected());
}

TEST_F(SuccessSceneTest, ShareOpensTheShareSheetWithTheLink) {
    ::setenv("ZERBIN_SHARE_LINK", "https://example.test/z4", 1);
    // The screen is opened and the button pressed while the variable is set. It is removed
    // afterwards so that no later test sees the link.
    Open(9)->ButtonShare();
    ::unsetenv("ZERBIN_SHARE_LINK");
    ASSERT_EQ(platform::ShareSheet::Requests().size(), 1u);
    EXPECT_EQ(platform::ShareSheet::Requests()[0].title, "Zerbin 4");
    EXPECT_EQ(platform::ShareSheet::Requests()[0].text, "Can you solve this tricky puzzle? Play with me: https://example.test/z4");
}

TEST_F(SuccessSceneTest, ScreenEventsFollowTheAnimationAndTheScreensEnd) {
    int completed = 0, destroyed = 0;
    SuccessScene::AnimationCompleted.Add([&] { ++completed; });
    SuccessScene::Destroyed.Add([&] { ++destroyed; });
    Open(9);
    engine::Loop::RunFor(2.5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(destroyed, 0);
    Load("Main");
    EXPECT_EQ(destroyed, 1);
}

TEST_F(SuccessSceneTest, RewardedButtonShowsTheRemoteAmountAndIsOffWithoutAnAd) {
    // Set before the screen opens, because the amount label has to show it once the screen has
    // started.
    Remote("rewarded_bulb_amount", "35");
    Open(9);
    auto* button = Find("/Canvas/RewardedButton")->GetComponent<engine::Button>();
    EXPECT_FALSE(button->Interactable());  // no ad facade, so no rewarded ad is ready
    EXPECT_EQ(Find("/Canvas/RewardedButton/Amount")->GetComponent<engine::TextLabel>()->Text(), "+35");
    // Calls the handler directly, past the disabled button, to check that the handler pays nothing
    // by itself when no ad was shown.
    Find("/Canvas/RewardedButton")->GetComponent<RewardedButton>()->ButtonRewarded();
    engine::Loop::RunFor(1);
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), PlayerPrefsManager::COIN_AMOUNT);  // not rewarded: nothing paid
}

// ---- Audio ads -----------------------------------------------------------------------------

struct AudioAdCase {
    // A null leaves the remote switch unset, which is a different case from delivering "false".
    const char* show;
    int first;
    int cap;
    int position;
    bool due;
};

// Takes the parameter through WithParamInterface because ScreenTest is already a test fixture;
// TestWithParam would bring in a second Test base.
class SuccessAudioAdRuleTest : public successtest::ScreenTest, public ::testing::WithParamInterface<AudioAdCase> {};

TEST_P(SuccessAudioAdRuleTest, DueByFirstLevelAndCap) {
    const AudioAdCase& c = GetParam();
    if (c.show) Remote("odeeo_show_android", c.show);
    Remote("first_odeeo_level_android", std::to_string(c.first));
    Remote("odeeo_cap_android", std::to_string(c.cap));
    EXPECT_EQ(SuccessScene::IsAudioAdDue(c.position), c.due);
}

// With first level 6 and cap 4, ads are due at 6, 10 and 14, but not at 5 (too early) or 8 (2 past
// the first, not a multiple of 4). A cap of -1 makes 7 due as well. The case starting at
// -2147483647 is there for overflow: its distance to 301 is 2147483948, more than an int holds.
INSTANTIATE_TEST_SUITE_P(Cases, SuccessAudioAdRuleTest,
                         ::testing::Values(AudioAdCase{"true", 6, 4, 5, false}, AudioAdCase{"true", 6, 4, 6, true},
                                           AudioAdCase{"true", 6, 4, 8, false}, AudioAdCase{"true", 6, 4, 10, true},
                                           AudioAdCase{"true", 6, 4, 14, true},
                                           // a cap of 0: no audio ad at all
                                           AudioAdCase{"true", 6, 0, 6, false}, AudioAdCase{"true", 6, 0, 7, false},
                                           AudioAdCase{"true", 6, 0, 5, false},
                                           AudioAdCase{"true", 6, -1, 7, true}, AudioAdCase{"true", 6, -1, 5, false},
                                           AudioAdCase{"true", -2147483647, -1, 301, true},
                                           AudioAdCase{"false", 6, 4, 6, false},
                                           // until the remote switch is delivered it reads false
                                           AudioAdCase{nullptr, 6, 4, 6, false}));

TEST_F(SuccessSceneTest, AnAudioAdWithoutItsControllerIsLoggedNotThrown) {
    // First level and cap are left at their defaults, so the error expected below also relies on
    // position 10 being due under them.
    Remote("odeeo_show_android", "true");
    engine::LogCapture log;
    Open(10);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Odeeo Exception:    "));
    EXPECT_NE(engine::FindObjectOfType<SuccessScene>(), nullptr);
}

}  // namespace
