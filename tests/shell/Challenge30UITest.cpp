// The challenge's bar in a level display: shown only while the challenge runs, counting the
// level being played, its countdown in real time, hidden when the time is up.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/Challenge30Controller.h"
#include "tests/shell/LevelUITestSupport.h"

namespace leveluitest {
namespace {

using namespace std::chrono_literals;

class Challenge30UITest : public LevelUITest {
protected:
    void SetUp() override {
        LevelUITest::SetUp();  // the display's content holds the bar's template and sprites
    }
    // The bar under the display's canvas, after its start.
    engine::GameObject& AddBar() {
        LoadLevel();
        engine::GameObject* bar =
            engine::InstantiateTemplate("Challenge30UI", &Must("/LevelUI/Canvas").Transform());
        EXPECT_NE(bar, nullptr);
        Frames(1);
        return *bar;
    }
    static std::string Text(engine::GameObject& bar, const char* path) {
        return bar.Transform().Find(path)->GameObject().GetComponent<engine::TextLabel>()->Text();
    }
};

TEST_F(Challenge30UITest, CountsThePlayedLevelAndHidesWhenTheTimeIsUp) {
    SetReached(40);
    Challenge30Controller::AcceptChallenge();
    SetReached(44);  // four finished of 30
    clock.Advance(1min);
    engine::GameObject& bar = AddBar();
    engine::Transform* bg = bar.Transform().Find("Bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_TRUE(bg->GameObject().ActiveSelf());
    EXPECT_EQ(Text(bar, "Bg/Bar/Text"), "5/30");
    EXPECT_FLOAT_EQ(bar.Transform().Find("Bg/Bar/Fill")->GameObject().GetComponent<engine::Image>()->FillAmount(),
                    5.0f / 30.0f);
    EXPECT_EQ(Text(bar, "Bg/Timer"), "00:02:00");
    engine::Loop::RunFor(1.05);
    EXPECT_EQ(Text(bar, "Bg/Timer"), "00:01:59");
    engine::Loop::RunFor(120);
    EXPECT_FALSE(bg->GameObject().ActiveSelf());
}

TEST_F(Challenge30UITest, StaysHiddenUnlessTheChallengeRuns) {
    SetReached(40);
    engine::GameObject& bar = AddBar();
    EXPECT_FALSE(bar.Transform().Find("Bg")->GameObject().ActiveSelf());
}

}  // namespace
}  // namespace leveluitest
