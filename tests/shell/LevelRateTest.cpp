// The rating scene: stars, the store page for satisfied players, the overlay and the next level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "platform/SettingsStore.h"
#include "platform/sdk/UrlOpener.h"
#include "shell/LevelRate.h"
#include "state/PlayerPrefsManager.h"
#include "tests/shell/SuccessSceneTestSupport.h"

namespace {

// Drives the rating scene through clicks, as a player would: choose a star, submit, then wait for
// the next position. Open loads the scene at a given position and hands the LevelRate two test
// sprites, which let Shown read the fill of the stars. The submit tests then check the saved flag,
// the overlay, the opened pages and the delayed step to the next position.
class LevelRateTest : public successtest::ScreenTest {
protected:
    // The position is set before the load, and the sprites before the first frame runs, so the
    // component already has them when it is first updated.
    LevelRate* Open(int position) {
        SetPosition(position);
        Load("RateScene");
        rate = engine::FindObjectOfType<LevelRate>();
        rate->starEmpty = empty;
        rate->starFull = full;
        Frames(1);
        return rate;
    }
    // Takes an index from 0, while the objects are named from 1: ClickStar(3) clicks Star4 and
    // makes curStar 4.
    void ClickStar(int i) { engine::Click(*Find("/Canvas/Stars/Star" + std::to_string(i + 1))); }
    void Submit() { engine::Click(*Find("/Canvas/SubmitButton")); }
    // Compares sprite pointers; anything other than the full sprite counts as "empty", even a star
    // with no sprite.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (auto& star : rate->stars) out.push_back(star->Image()->Sprite() == full ? "full" : "empty");
        return out;
    }

    std::shared_ptr<engine::Sprite> empty = engine::Sprite::Create("StarEmptyTest", {1, 1});
    std::shared_ptr<engine::Sprite> full = engine::Sprite::Create("StarFullTest", {1, 1});
    LevelRate* rate = nullptr;
};

TEST_F(LevelRateTest, StarsFillUpToTheChosenOne) {
    Open(4);
    EXPECT_EQ(rate->curStar, 0);
    ClickStar(3);
    EXPECT_EQ(rate->curStar, 4);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"full", "full", "full", "full", "empty"}));
    // Choosing a lower star must also empty those above it, not just fill up to it.
    ClickStar(1);
    EXPECT_EQ(rate->curStar, 2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"full", "full", "empty", "empty", "empty"}));
}

struct RateCase {
    int star;  // 0: none chosen
    bool storePage;
};

class LevelRateSubmitTest : public LevelRateTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(LevelRateSubmitTest, SubmitShowsTheOverlayAndLoadsTheNextPositionLater) {
    Open(4);
    // With 0 nothing is clicked, so this case covers a submit without a rating.
    if (GetParam().star > 0) ClickStar(GetParam().star - 1);
    Submit();
    EXPECT_EQ(platform::SettingsStore::Current().GetInt(LevelRate::KEY_RATE_SHOWN), 1);
    EXPECT_FALSE(Find("/Canvas/SubmitButton")->GetComponent<engine::Button>()->Interactable());
    EXPECT_TRUE(Active("/Success"));
    const std::vector<std::string> page{"market://details?id=com.doreduvuraz.zerbin4"};
    EXPECT_EQ(platform::UrlOpener::OpenedUrls(), GetParam().storePage ? page : std::vector<std::string>{});
    // The position moves on with a delay: still 4 at 1.4 s after the submit, 5 by 1.6 s.
    engine::Loop::RunFor(1.4);
    EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 4);
    engine::Loop::RunFor(0.2);
    EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 5);
}

// Three and four stars sit on either side of the limit from which the store page opens.
INSTANTIATE_TEST_SUITE_P(Stars, LevelRateSubmitTest,
                         ::testing::Values(RateCase{0, false}, RateCase{1, false}, RateCase{3, false},
                                           RateCase{4, true}, RateCase{5, true}));

TEST_F(LevelRateTest, ASecondSubmitDoesNothingMore) {
    Open(20);
    // The fifth star opens the store page, so a second submit that got through would show up as a
    // second page.
    ClickStar(4);
    Submit();
    Submit();
    EXPECT_EQ(platform::UrlOpener::OpenedUrls().size(), 1u);
    int overlays = 0;
    // Walks all objects because a lookup by path would return one overlay and hide a duplicate.
    engine::SceneManager::ActiveScene().ForEachObject([&](engine::GameObject& o) { overlays += o.Name() == "Success"; });
    EXPECT_EQ(overlays, 1);
}

}  // namespace
