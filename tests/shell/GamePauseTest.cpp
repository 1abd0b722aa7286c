// The shared pause of the screens that hold the game still.
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "shell/GamePause.h"
#include "tests/support/EngineFixture.h"

namespace {

// Two Image components on separate objects stand in as owners, since Hold and Release take the
// component that asks for the pause.
class GamePauseTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Pause", [](engine::Scene& s) {
            for (const char* name : {"A", "B"}) s.CreateObject(name)->AddComponent<engine::Image>();
        });
        a = engine::SceneManager::ActiveScene().Find("A")->GetComponent<engine::Image>();
        b = engine::SceneManager::ActiveScene().Find("B")->GetComponent<engine::Image>();
    }
    engine::Image* a = nullptr;
    engine::Image* b = nullptr;
};

TEST_F(GamePauseTest, TheGameRunsAgainOnlyWhenTheLastOwnerLetsGo) {
    GamePause::Hold(*a);
    GamePause::Hold(*a);  // once per owner
    GamePause::Hold(*b);
    // Three Hold calls but two owners: the second Hold from a adds nothing, so the single Release
    // below is enough to drop a.
    EXPECT_EQ(GamePause::Count(), 2);
    GamePause::Release(*a);
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(GamePause::IsHeldBy(*b));
    GamePause::Release(*a);  // again: harmless
    EXPECT_EQ(engine::Time::timeScale, 0);
    GamePause::Release(*b);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(GamePause::IsPaused());
}

TEST_F(GamePauseTest, AnOwnerDestroyedWithoutLettingGoNoLongerHolds) {
    GamePause::Hold(*a);
    GamePause::Hold(*b);
    engine::Destroy(&a->GameObject());
    // The count has to fall without a Release from a. The object behind a is destroyed by now, so
    // the rest of the test goes through b.
    EXPECT_EQ(GamePause::Count(), 1);
    GamePause::Release(*b);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(GamePauseTest, ReleaseWithNoOwnerLeftRestartsTheGame) {
    // No owner holds here, so timeScale alone says that the game is stopped. Release must put it
    // back to 1 although a never called Hold.
    engine::Time::timeScale = 0;  // stopped by someone outside the pause
    GamePause::Release(*a);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

}  // namespace
