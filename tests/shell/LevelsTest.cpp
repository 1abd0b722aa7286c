// The level picker opened from the screen canvas: the page it opens on, page turning, game
// time, and each button's look and click.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/LevelButton.h"
#include "shell/Levels.h"
#include "tests/shell/ScreenCanvasTestSupport.h"

namespace leveluitest {
namespace {

// Exercises the level picker as opened from the screen canvas over a running level. The tests
// first write the saved progress, then open the picker, turn its pages and look at arrows, dots
// and buttons by their paths. Pages count from 0 and hold 12 positions each, positions count from
// 1. The open picker keeps the time scale at 0 and the static IsOpen at true, and both have to be
// undone however it is left, by the back button or by choosing a level.
class LevelsTest : public ScreenCanvasTest {
protected:
    // Goes through the canvas button handler, not a direct creation, so a refusal by the canvas
    // would show up as a null result.
    Levels* Open() {
        Canvas().ButtonLevels();
        return Levels::Instance.Get();
    }
    static std::string Page(int p) { return "/LevelUI/Canvas/Levels/Pages/Page" + std::to_string(p); }
    // The 1 is taken off before dividing so that 12 stays on page 0 and 13 opens page 1.
    static std::string ButtonPath(int n) { return Page((n - 1) / 12) + "/Level" + std::to_string(n); }
    static bool Arrow(const char* name) { return Shown(std::string("/LevelUI/Canvas/Levels/") + name); }
    static float DotScale(int p) {
        return Must("/LevelUI/Canvas/Levels/Dots/Dot" + std::to_string(p)).Transform().LocalScale().x;
    }
};

TEST(LevelsPages, PageOfAPositionAndThePageCount) {
    // Position 301 is alone on its page: (301 - 1) / 12 is 25, the 26th page, while 300 still
    // fills page 24.
    for (auto [position, page] : {std::pair{1, 0}, {12, 0}, {13, 1}, {24, 1}, {25, 2}, {300, 24}, {301, 25}})
        EXPECT_EQ(Levels::PageOf(position), page) << position;
    EXPECT_EQ(Levels::PageCount(301), 26);
    EXPECT_EQ(Levels::PageCount(300), 25);
}

struct OpeningCase {
    int position;
    int page;
    bool previous, next;
};

class LevelsOpeningTest : public LevelsTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(LevelsOpeningTest, OpensOnThePageOfTheCurrentPosition) {
    const OpeningCase c = GetParam();
    LoadLevel();
    // Progress covers all 301 positions, so the opening page depends on the current position
    // alone.
    SetReached(301);
    PlayerPrefsManager::SetCurrentLevel(c.position);
    Levels* levels = Open();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->CurrentPageIndex(), c.page);
    EXPECT_EQ(Shown(Page(c.page)), true);
    EXPECT_EQ(Shown(Page(0)), c.page == 0);
    EXPECT_EQ(Arrow("PreviousButton"), c.previous);
    EXPECT_EQ(Arrow("NextButton"), c.next);
    EXPECT_FLOAT_EQ(DotScale(c.page), 1);
    // When page 0 is the open one its dot has full size, so the half size is only checked for the
    // others.
    if (c.page != 0) {
        EXPECT_FLOAT_EQ(DotScale(0), 0.5f);
    }
}

// 12 and 13 lie on either side of a page border; 1 and 301 are the ends, where one arrow is
// hidden.
INSTANTIATE_TEST_SUITE_P(Positions, LevelsOpeningTest,
                         ::testing::Values(OpeningCase{1, 0, false, true}, OpeningCase{12, 0, false, true},
                                           OpeningCase{13, 1, true, true}, OpeningCase{301, 25, true, false}));

TEST_F(LevelsTest, ArrowsTurnPagesAndStopAtTheEnds) {
    LoadLevel();
    PlayerPrefsManager::SetCurrentLevel(13);
    Levels* levels = Open();
    levels->ButtonPrevious();
    EXPECT_EQ(levels->CurrentPageIndex(), 0);
    EXPECT_TRUE(Shown(Page(0)));
    EXPECT_FALSE(Shown(Page(1)));
    EXPECT_FALSE(Arrow("PreviousButton"));
    EXPECT_FLOAT_EQ(DotScale(1), 0.5f);
    // Already on page 0, so this press must leave the index alone and not go below it.
    levels->ButtonPrevious();
    EXPECT_EQ(levels->CurrentPageIndex(), 0);
    // More presses than there are pages, so the surplus ones test the stop at page 25.
    for (int i = 0; i < 30; ++i) levels->ButtonNext();
    EXPECT_EQ(levels->CurrentPageIndex(), 25);
    EXPECT_FALSE(Arrow("NextButton"));
    EXPECT_TRUE(Arrow("PreviousButton"));
    EXPECT_TRUE(Shown(Page(25)));
    EXPECT_FALSE(Shown(Page(24)));
}

TEST_F(LevelsTest, GameTimeStandsStillWhileOpenAndBackingOutRestartsIt) {
    LoadLevel();
    Open();
    EXPECT_TRUE(Levels::IsOpen);
    EXPECT_EQ(engine::Time::timeScale, 0);
    Click("/LevelUI/Canvas/Levels/BackButton");
    // The picker goes away over the next frame, which still runs although the time scale was 0.
    Frames(1);
    EXPECT_FALSE(Levels::IsOpen);
    EXPECT_EQ(Find("/LevelUI/Canvas/Levels"), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(LevelsTest, EachButtonShowsItsPositionsSavedMarks) {
    LoadLevel();
    SetReached(40);
    PlayerPrefsManager::SkipLevel(3);
    PlayerPrefsManager::SkipLevel(4);
    // Removing the skip entry is what turns a skipped position into a completed one, since 4 lies
    // below the 40 reached.
    PlayerPrefsManager::RemoveSkipLevelEntry(4);  // skipped, then solved
    // Like and dislike are saved separately: setting the second does not clear the first, and both
    // marks show.
    PlayerPrefsManager::LikeLevel(5);
    PlayerPrefsManager::DislikeLevel(5);
    // Position 40 is on page 3, (40 - 1) / 12, which is why three turns back lead to page 0 and
    // three forward return.
    PlayerPrefsManager::SetCurrentLevel(40);
    Open();
    // Buttons read the saved state when they first show: turn back to the first page.
    for (int i = 0; i < 3; ++i) Levels::Instance->ButtonPrevious();
    Frames(1);
    auto mark = [](int n, const char* m) { return Shown(ButtonPath(n) + "/" + m); };
    auto sprite = [](int n) {
        auto* image = Must(ButtonPath(n)).GetComponent<engine::Image>();
        // Gives an empty name when there is no sprite, so a missing one fails the comparison and
        // does not crash the test.
        return image->Sprite() ? image->Sprite()->Name() : std::string();
    };
    auto interactable = [](int n) { return Must(ButtonPath(n)).GetComponent<engine::Button>()->Interactable(); };

    EXPECT_EQ(sprite(3), "Levels/Skipped");
    EXPECT_TRUE(mark(3, "SkippedMark"));
    EXPECT_FALSE(mark(3, "Checkmark"));
    EXPECT_EQ(sprite(4), "Levels/Completed");
    EXPECT_TRUE(mark(4, "Checkmark"));
    EXPECT_TRUE(mark(5, "Liked"));
    EXPECT_TRUE(mark(5, "Disliked"));
    for (int i = 0; i < 3; ++i) Levels::Instance->ButtonNext();
    EXPECT_EQ(Label(ButtonPath(39) + "/Number"), "39");
    EXPECT_TRUE(mark(39, "Number"));
    EXPECT_EQ(sprite(40), "Levels/Current");
    EXPECT_TRUE(mark(40, "Number"));
    EXPECT_FALSE(mark(40, "Checkmark"));
    EXPECT_TRUE(interactable(40));
    // 41 is on the same page as 40 but one past the position reached.
    EXPECT_FALSE(interactable(41));  // locked
    EXPECT_FALSE(mark(41, "Number"));

    // The last page: 301 is there, 302 and on are hidden.
    Levels::Instance->ButtonNext();
    for (int i = 0; i < 30; ++i) Levels::Instance->ButtonNext();
    Frames(1);
    // Page 25 has places for 301 to 312, of which only the first belongs to a level.
    EXPECT_TRUE(Shown(ButtonPath(301)));
    EXPECT_FALSE(Shown(ButtonPath(302)));
    EXPECT_FALSE(Shown(ButtonPath(312)));
}

TEST_F(LevelsTest, AnUnlockedButtonReplaysItsPositionALockedOneRefuses) {
    LoadLevel();
    SetReached(2);
    PlayerPrefsManager::SetCurrentLevel(2);
    Open();
    Frames(1);
    // Only positions up to 2 are reached, so the click on 3 must change neither the position nor
    // the open picker.
    Click(ButtonPath(3));
    Frames(1);
    EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 2);
    EXPECT_TRUE(Levels::IsOpen);
    Click(ButtonPath(1));
    // The position is saved during the click itself; the scene is checked only after the next
    // frame.
    EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 1);
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Level157");  // position 1's level, loaded again
    // The flag and the time scale are static and survive a scene load, so leaving through a level
    // has to reset them too, or the new level would start frozen.
    EXPECT_FALSE(Levels::IsOpen);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

}  // namespace
}  // namespace leveluitest
