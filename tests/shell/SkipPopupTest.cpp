// Skipping a level from its display for coins.
#include <gtest/gtest.h>

#include "platform/MemorySettingsStore.h"
#include "shell/SkipPopup.h"
#include "tests/shell/LevelUITestSupport.h"

namespace leveluitest {
namespace {

// Plays the paid skip from the player's side: load a level, press its SkipButton to open the
// popup, press a button inside the popup, then read back coins, skip mark, events, popup
// visibility and active scene. The 25 and 24 coin tests sit on either side of the price, so a
// change of price has to change both.
class SkipPopupTest : public LevelUITest {
protected:
    // Applies the difference, because a balance already exists when a test begins. From the 50
    // coins the close test reads back, SetCoins(24) removes 26.
    void SetCoins(int n) {
        int have = PlayerPrefsManager::CoinCount();
        if (n > have) PlayerPrefsManager::AddCoin(n - have);
        else PlayerPrefsManager::RemoveCoin(have - n);
    }
    static constexpr const char* POPUP = "/LevelUI/Canvas/SkipPopup";
};

TEST_F(SkipPopupTest, TwentyFiveCoinsSkipToTheSuccessScreenAndMarkThePosition) {
    SetCoins(25);
    LoadLevel();
    Click("/LevelUI/Canvas/SkipButton");
    ASSERT_TRUE(Must(POPUP).ActiveSelf());
    auto* store = dynamic_cast<platform::MemorySettingsStore*>(&platform::SettingsStore::Current());
    ASSERT_NE(store, nullptr);
    // Taken just before the paying press, so saves made while loading the level or opening the
    // popup do not count towards the single save expected.
    const int savesBefore = store->SaveCount();
    Click(std::string(POPUP) + "/SkipButton");
    EXPECT_EQ(store->SaveCount(), savesBefore + 1) << "the payment and the skip mark are saved together";
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 0);
    EXPECT_TRUE(PlayerPrefsManager::IsLevelSkipped(1));
    EXPECT_FALSE(Must(POPUP).ActiveSelf());
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"c_SkipLevel_001", "c_skip_level"}));
    EXPECT_TRUE(LastEvent("c_skip_level")->HasParameter("level", "001"));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), LEVEL_SCENE);  // replaced after this frame
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "SuccessScene");
}

TEST_F(SkipPopupTest, TooFewCoinsTakeNothingHideThePopupAndAskForTheStore) {
    SetCoins(24);
    int storeAsked = 0;
    SkipPopup::NotEnoughCoinEvent.Add([&] { ++storeAsked; });
    LoadLevel();
    Click("/LevelUI/Canvas/SkipButton");
    Click(std::string(POPUP) + "/SkipButton");
    EXPECT_EQ(storeAsked, 1);
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 24);
    EXPECT_FALSE(PlayerPrefsManager::IsLevelSkipped(1));
    EXPECT_FALSE(Must(POPUP).ActiveSelf());
    EXPECT_TRUE(EventNames().empty());
    // One frame more than the paid skip needs to change scene, so a load requested by mistake
    // would have happened by now.
    Frames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), LEVEL_SCENE);
}

TEST_F(SkipPopupTest, CloseHidesThePopupAndTheGameRunsOnWhileItIsShown) {
    LoadLevel();
    Click("/LevelUI/Canvas/SkipButton");
    EXPECT_EQ(engine::Time::timeScale, 1);
    Click(std::string(POPUP) + "/CloseButton");
    EXPECT_FALSE(Must(POPUP).ActiveSelf());
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 50);
}

}  // namespace
}  // namespace leveluitest
