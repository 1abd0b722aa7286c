// The hint panel in a level with the shipped display: which boxes it shows, what a hint
// costs, and how it holds game time.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "shell/GamePause.h"
#include "tests/shell/LevelUITestSupport.h"

namespace leveluitest {
namespace {

class HintPanelTest : public LevelUITest {};

TEST_F(HintPanelTest, ABoxPerHintPhraseOpenWhenBoughtAndAnyLockedBoxBuysTheNextHint) {
    WritePhrases({1, 2, 3});
    // Adding the difference brings the purse to exactly 30 whatever it held. A hint costs 25, so
    // the one purchase below leaves 5.
    PlayerPrefsManager::AddCoin(30 - PlayerPrefsManager::CoinCount());
    LoadLevel();
    PlayerPrefsManager::SetHintUnlock(1);
    PlayerPrefsManager::SetHintUnlock(2);
    ASSERT_NE(OpenHints(), nullptr);
    // Looks gives one letter per box in order, O for an open hint and L for a locked one.
    EXPECT_EQ(Looks(), "OOL");
    auto* label = Boxes()[1]->Transform().GetChild(0)->GameObject().GetComponent<engine::TextLabel>();
    EXPECT_EQ(label->Text(), "Hint 2");

    EXPECT_TRUE(engine::Click(*Boxes()[2]));
    Frames(1);
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 5);
    EXPECT_TRUE(PlayerPrefsManager::GetHintUnlock(3));
    EXPECT_EQ(Looks(), "OOO");
    // The order matters here: the event with the level in its name is recorded before c_hint,
    // which carries the level as a parameter instead.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"c_HintLevel_001", "c_hint"}));
    EXPECT_TRUE(LastEvent("c_hint")->HasParameter("level", "001"));
    EXPECT_TRUE(LastEvent("c_HintLevel_001")->params.empty());
}

TEST_F(HintPanelTest, AHintWithoutAPhraseIsNeitherShownNorBought) {
    // Leaves out phrase 2, so there are two boxes and the second one belongs to hint 3.
    WritePhrases({1, 3});
    LoadLevel();
    HintPanel* panel = OpenHints();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Looks(), "LL");

    EXPECT_TRUE(engine::Click(*Boxes()[1]));  // the second box buys the lowest locked hint
    Frames(1);
    EXPECT_TRUE(PlayerPrefsManager::GetHintUnlock(1));
    EXPECT_EQ(Looks(), "OL");
    EXPECT_TRUE(engine::Click(*Boxes()[1]));
    Frames(1);
    // The second purchase goes from hint 1 straight to hint 3, and hint 2 stays locked. The two
    // hints have used up the purse: 50 - 25 - 25 = 0.
    EXPECT_FALSE(PlayerPrefsManager::GetHintUnlock(2));
    EXPECT_TRUE(PlayerPrefsManager::GetHintUnlock(3));
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 0);
    EXPECT_EQ(Looks(), "OO");

    // Nothing left to buy: nothing is taken.
    PlayerPrefsManager::AddCoin(50);
    // Drops the events of the two purchases above, so an empty list below speaks for this last
    // call alone.
    platform::AnalyticsRecorder::Reset();
    panel->UnlockNextHint();
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 50);
    EXPECT_FALSE(PlayerPrefsManager::GetHintUnlock(2));
    EXPECT_TRUE(EventNames().empty());
    // With no hint left to buy, the call leaves the panel open. It closes for lack of coins only
    // when there is a hint to pay for.
    EXPECT_TRUE(HintPanel::IsOpen);
}

TEST_F(HintPanelTest, AVipPlayerGetsTheFirstHintFreeAndPaysForTheSecond) {
    PlayerPrefsManager::SetIsVIP(true);
    LoadLevel();
    ASSERT_NE(OpenHints(), nullptr);
    ASSERT_EQ(Looks(), "LL");
    engine::Transform& first = Boxes()[0]->Transform();
    // Only the first box swaps its cost icon for the VIP icon, since only the first hint is free.
    EXPECT_FALSE(first.Find("hintCostIcon")->GameObject().ActiveSelf());
    EXPECT_TRUE(first.Find("vipIcon")->GameObject().ActiveSelf());
    engine::Transform& second = Boxes()[1]->Transform();
    EXPECT_TRUE(second.Find("hintCostIcon")->GameObject().ActiveSelf());
    EXPECT_FALSE(second.Find("vipIcon")->GameObject().ActiveSelf());

    // Clicks the second box, which shows a price, and still gets hint 1: the box does not choose
    // the hint. Hint 1 is free for a VIP player, so the purse stays at 50 and no event is
    // recorded.
    engine::Click(*Boxes()[1]);
    Frames(1);
    EXPECT_TRUE(PlayerPrefsManager::GetHintUnlock(1));
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 50);
    EXPECT_TRUE(EventNames().empty());
    // The same box again. Hint 2 is now the lowest locked one and is paid for: 50 - 25 = 25.
    engine::Click(*Boxes()[1]);
    Frames(1);
    EXPECT_TRUE(PlayerPrefsManager::GetHintUnlock(2));
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 25);
}

TEST_F(HintPanelTest, TooFewCoinsClosesThePanelRestartsTimeAndAsksForTheStore) {
    // Leaves 24 coins, one short of the price, to test the limit itself.
    PlayerPrefsManager::RemoveCoin(PlayerPrefsManager::CoinCount() - 24);
    int storeAsked = 0;
    // The checks sit inside the listener to fix the order: the panel has closed and time runs
    // again before the event is raised, so whatever opens in answer does not start in a paused
    // game.
    HintPanel::NotEnoughCoinEvent.Add([&] {
        ++storeAsked;
        EXPECT_FALSE(HintPanel::IsOpen);
        EXPECT_EQ(engine::Time::timeScale, 1);
    });
    LoadLevel();
    ASSERT_NE(OpenHints(), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 0);
    engine::Click(*Boxes()[0]);
    // Checked before any frame has run, so the event must come from within the click itself.
    EXPECT_EQ(storeAsked, 1);
    Frames(1);
    // The panel's object is looked for only after a frame, while IsOpen and timeScale already had
    // to be right inside the listener.
    EXPECT_EQ(Find("/LevelUI/Canvas/HintPanel"), nullptr);
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 24);
    EXPECT_FALSE(PlayerPrefsManager::GetHintUnlock(1));
    EXPECT_TRUE(EventNames().empty());
}

TEST_F(HintPanelTest, WhileOpenGameTimeStandsStillAndRealTimeWaitsGoOn) {
    LoadLevel();
    auto* level = engine::SceneManager::ActiveScene().FindComponent<ProbeLevel>();
    engine::Loop::RunFor(0.25);
    const float x = level->Transform().Position().x;
    EXPECT_GT(x, 0);
    ASSERT_NE(OpenHints(), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(HintPanel::IsOpen);
    // Read again once time has stopped, because the level may have moved on from x while the panel
    // was being opened.
    const float held = level->Transform().Position().x;

    engine::Loop::RunFor(1);
    // The probe's waiting task ends during this second although timeScale is 0, while its
    // position, driven by game time, does not change at all.
    EXPECT_TRUE(level->taskDone);
    EXPECT_EQ(level->Transform().Position().x, held);

    Click("/LevelUI/Canvas/HintPanel/CloseButton");
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(HintPanel::IsOpen);
    engine::Loop::RunFor(1);
    // The movement carries on from where it was held and reaches its end at 10, so the pause
    // delayed it without cancelling it.
    EXPECT_EQ(level->Transform().Position().x, 10);
    EXPECT_EQ(Find("/LevelUI/Canvas/HintPanel"), nullptr);
}

TEST_F(HintPanelTest, OnePanelAtATimeAndASecondCopyLeavesTheFirstOpen) {
    LoadLevel();
    HintPanel* panel = OpenHints();
    ASSERT_NE(panel, nullptr);
    Click("/LevelUI/Canvas/HintButton");  // already open: nothing
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveScene().FindComponents<HintPanel>().size(), 2u);  // with the hidden original

    // Held through a Ref and not a raw pointer, because the copy is expected to be destroyed
    // within the next frame and only Alive() can then be asked.
    engine::Ref<engine::GameObject> copy = engine::Instantiate(panel->GameObject(), panel->Transform().Parent());
    Frames(1);
    EXPECT_FALSE(copy.Alive());
    EXPECT_EQ(HintPanel::Instance.Get(), panel);
    EXPECT_TRUE(HintPanel::IsOpen);
    // The copy's end must not release the pause, which still belongs to the first panel.
    EXPECT_EQ(engine::Time::timeScale, 0);

    // Taken while the panel is alive. After ClosePanel the raw pointer dangles, but the handle can
    // still tell that the panel is gone and be compared with its successor.
    engine::Ref<HintPanel> first(panel);
    panel->ClosePanel();
    Frames(1);
    EXPECT_FALSE(first.Alive());
    ASSERT_NE(OpenHints(), nullptr);  // a new panel replaces the destroyed one
    // Compared by handle: the new panel may take the freed one's address.
    EXPECT_TRUE(HintPanel::Instance.Alive());
    EXPECT_FALSE(HintPanel::Instance.TokenPtr() == first.TokenPtr());
    EXPECT_TRUE(HintPanel::IsOpen);
}

TEST_F(HintPanelTest, BoughtHintsStayOpenOnTheNextVisit) {
    LoadLevel();
    OpenHints();
    engine::Click(*Boxes()[0]);
    // Reloads the level while the panel is open and without ClosePanel, so IsOpen and the pause
    // have to be reset by the panel's destruction with its scene.
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate(LEVEL_SCENE));
    Frames(1);
    EXPECT_FALSE(HintPanel::IsOpen);
    EXPECT_EQ(engine::Time::timeScale, 1);
    OpenHints();
    EXPECT_EQ(Looks(), "OL");
}

}  // namespace
}  // namespace leveluitest
