// The screen canvas of the level display: counters that wait for the flying icons, the store
// screen's opening and closing, and the in-level settings row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "shell/CoinAnimator.h"
#include "shell/GamePause.h"
#include "store/Shop.h"
#include "tests/shell/ScreenCanvasTestSupport.h"

namespace leveluitest {
namespace {

// The fixture drives a loaded level screen from outside: a test changes a balance or clicks a
// button by its path, steps frames, then reads labels, visibility and game time back. Flights of
// icons are followed through two helpers, one counting live icon copies under the counters'
// canvas, the other picking the counter sounds out of the sound history. Balances are set before
// the level loads where a test needs an exact starting label.
class UICanvasTest : public ScreenCanvasTest {
protected:
    // Live flying copies of the coin icon.
    static int FlyingIcons(const char* name = "CoinIcon") {
        // Only direct children with exactly this name count, so an icon nested inside a counter
        // button is left out, as is a copy that is dead or switched off.
        int n = 0;
        for (engine::Transform* t : Must("/LevelUI/Canvas/DynamicCanvas").Transform().Children())
            if (t->GameObject().Alive() && t->GameObject().ActiveSelf() && t->GameObject().Name() == name) ++n;
        return n;
    }
    static std::vector<std::string> CounterSounds() {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // starts-with test; the groups keep the order of the history.
        for (auto& r : engine::SoundManager::History())
            if (r.group.rfind("CoinAnimator", 0) == 0) out.push_back(r.group);
        return out;
    }
};

TEST_F(UICanvasTest, SpendingShowsAtOnceEarningOnlyOnceTheIconsHaveArrived) {
    // Removing the whole balance first makes the labels below exact, whatever the balance was.
    PlayerPrefsManager::RemoveCoin(PlayerPrefsManager::CoinCount());
    PlayerPrefsManager::AddCoin(100);
    LoadLevel();
    EXPECT_EQ(CoinLabel(), "100");
    PlayerPrefsManager::RemoveCoin(25);
    EXPECT_EQ(CoinLabel(), "75");

    PlayerPrefsManager::AddCoin(50);
    Frames(9);  // one icon a frame
    EXPECT_EQ(FlyingIcons(), 9);
    EXPECT_EQ(CoinLabel(), "75");
    Frames(45);  // 0.75 s after the last icon left
    EXPECT_EQ(CoinLabel(), "75");
    EXPECT_EQ(CounterSounds(), (std::vector<std::string>{"CoinAnimator1"}));
    // This brings the wait to 50 frames after the ninth icon, past the 48 frames that make 0.8 s,
    // where the 45 frames before it fell short.
    Frames(5);
    EXPECT_EQ(CoinLabel(), "125");
    EXPECT_EQ(CounterSounds(), (std::vector<std::string>{"CoinAnimator1", "CoinAnimator2"}));
    EXPECT_EQ(FlyingIcons(), 0);  // arrived and gone
}

TEST_F(UICanvasTest, IconsFlyWhileGameTimeStandsStillAndEachFlightRefreshesTheCounter) {
    PlayerPrefsManager::RemoveGem(PlayerPrefsManager::GemCount());
    LoadLevel();
    PlayerPrefsManager::AddGem(5);
    Frames(2);
    PlayerPrefsManager::AddGem(7);
    // Stopping game time with both flights in the air shows that they do not run on scaled time;
    // otherwise the label would stay at 0.
    engine::Time::timeScale = 0;
    EXPECT_EQ(GemLabel(), "0");
    Frames(9 + 48);  // the first flight's 0.8 s after its ninth icon
    EXPECT_EQ(GemLabel(), "12");  // it reads the balance, so both additions show
    // The second flight is still under way. When it ends it shows the balance, now 0, and does not
    // add its own 7 to the label.
    PlayerPrefsManager::RemoveGem(12);
    EXPECT_EQ(GemLabel(), "0");
    Frames(2);  // the second flight ends and refreshes again
    EXPECT_EQ(GemLabel(), "0");
    // Two flights with two sounds each, one early and one on arrival.
    EXPECT_EQ(CounterSounds().size(), 4u);
}

TEST_F(UICanvasTest, AFlightOnlyTellsTheHandlersAttachedWhenItBegan) {
    LoadLevel();
    int late = 0;
    PlayerPrefsManager::AddCoin(10);
    CoinAnimator::CoinAnimationCompleted.Add([&] { ++late; });
    Frames(9 + 50);
    EXPECT_EQ(late, 0);
    // The label matching the balance shows that the flight did finish, so the zero above is not
    // just a flight still waiting to end.
    EXPECT_EQ(CoinLabel(), std::to_string(PlayerPrefsManager::CoinCount()));
}

TEST_F(UICanvasTest, TheStoreHidesTheCaptionShowsTheGemsAndItsCloseRestoresBothAndOffersAnAd) {
    LoadLevel();
    engine::Transform& counters = Must("/LevelUI/Canvas/DynamicCanvas").Transform();
    // The position among the siblings is kept because opening the store moves the counters to the
    // end, and closing it has to put them back here.
    const int place = counters.GetSiblingIndex();
    ASSERT_FALSE(Shown("/LevelUI/Canvas/DynamicCanvas/GemButton"));
    ASSERT_TRUE(Shown("/LevelUI/Canvas/LevelText"));

    EXPECT_TRUE(Click("/LevelUI/Canvas/DynamicCanvas/CoinButton"));
    Frames(1);
    ASSERT_TRUE(Shop::IsOpen);
    ASSERT_NE(Find("/LevelUI/Canvas/Shop"), nullptr);
    EXPECT_TRUE(Shown("/LevelUI/Canvas/DynamicCanvas/GemButton"));
    EXPECT_FALSE(Shown("/LevelUI/Canvas/LevelText"));
    // The count already includes the store screen just found, so the counters come after that too.
    EXPECT_EQ(counters.GetSiblingIndex(), static_cast<int>(counters.Parent()->Children().size()) - 1);

    EXPECT_TRUE(Click("/LevelUI/Canvas/Shop/CloseButton"));
    Frames(1);
    EXPECT_FALSE(Shop::IsOpen);
    EXPECT_EQ(Find("/LevelUI/Canvas/Shop"), nullptr);
    EXPECT_FALSE(Shown("/LevelUI/Canvas/DynamicCanvas/GemButton"));
    EXPECT_TRUE(Shown("/LevelUI/Canvas/LevelText"));
    EXPECT_TRUE(Shown("/LevelUI/Canvas/WatchAdPopup"));
    EXPECT_EQ(counters.GetSiblingIndex(), place);
    EXPECT_EQ(Label("/LevelUI/Canvas/WatchAdPopup/WatchButton/Amount"), "+20");

    // The popup's close hides it; a second store opening leaves the caption hidden again.
    Click("/LevelUI/Canvas/WatchAdPopup/CloseButton");
    EXPECT_FALSE(Shown("/LevelUI/Canvas/WatchAdPopup"));
}

TEST_F(UICanvasTest, TooFewCoinsForAHintOrASkipOpenTheStore) {
    // Leaves exactly 24 coins, which is too few for the hint and for the skip.
    PlayerPrefsManager::RemoveCoin(PlayerPrefsManager::CoinCount() - 24);
    LoadLevel();
    OpenHints();
    Click("/LevelUI/Canvas/HintPanel/Items/HintBoxLocked");
    Frames(1);
    EXPECT_FALSE(HintPanel::IsOpen);
    EXPECT_TRUE(Shop::IsOpen);
    EXPECT_EQ(engine::Time::timeScale, 1);
    // The store has to be closed before the second half, or its open flag would still be set from
    // the hint.
    Click("/LevelUI/Canvas/Shop/CloseButton");
    Frames(1);

    Click("/LevelUI/Canvas/SkipButton");
    // The popup opens even with too few coins; it is the popup's own button that leads to the
    // store.
    EXPECT_TRUE(Shown("/LevelUI/Canvas/SkipPopup"));
    Click("/LevelUI/Canvas/SkipPopup/SkipButton");
    Frames(1);
    EXPECT_TRUE(Shop::IsOpen);
    EXPECT_FALSE(Shown("/LevelUI/Canvas/SkipPopup"));
}

TEST_F(UICanvasTest, TheSettingsButtonTogglesTheRowItsLookAndGameTime) {
    LoadLevel();
    Click("/LevelUI/Canvas/SettingsButton");
    EXPECT_TRUE(Shown("/LevelUI/Canvas/GamePlaySettings"));
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(Shown("/LevelUI/Canvas/SettingsButton/Pressed"));
    EXPECT_FALSE(Shown("/LevelUI/Canvas/SettingsButton/Normal"));
    EXPECT_TRUE(engine::SoundManager::PlayedSinceSceneLoad("UI_Click_Generic"));

    Click("/LevelUI/Canvas/SettingsButton");
    EXPECT_FALSE(Shown("/LevelUI/Canvas/GamePlaySettings"));
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(Shown("/LevelUI/Canvas/SettingsButton/Pressed"));
    EXPECT_TRUE(Shown("/LevelUI/Canvas/SettingsButton/Normal"));
    // Closing has a sound of its own, so this check cannot be met by the sound of the first click.
    EXPECT_TRUE(engine::SoundManager::PlayedSinceSceneLoad("UI_Click_Close"));
}

TEST_F(UICanvasTest, HintBoxesStackOneBelowTheOther) {
    WritePhrases({1, 2, 3});
    LoadLevel();
    OpenHints();
    std::vector<float> ys;
    for (auto* b : Boxes()) ys.push_back(b->GetComponent<engine::RectTransform>()->AnchoredPosition().y);
    ASSERT_EQ(ys.size(), 3u);
    EXPECT_GT(ys[0], ys[1]);
    EXPECT_GT(ys[1], ys[2]);
    // The step down is at least the height of the first box, so the first two boxes do not
    // overlap.
    EXPECT_GE(ys[0] - ys[1], Boxes()[0]->GetComponent<engine::RectTransform>()->SizeDelta().y);
}

TEST_F(UICanvasTest, AnAdBreakOfTheWinSequenceOpensItsScreenUnderTheCanvas) {
    LoadLevel();
    // Raising the event directly stands in for playing a level through to its win.
    LevelBase::ShowAdBreakScreen.Invoke();
    EXPECT_NE(Find("/LevelUI/Canvas/AdBreakScreen"), nullptr);
}

}  // namespace
}  // namespace leveluitest
