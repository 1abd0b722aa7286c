// The splash: the first run goes straight into the level at play position 1 with the gameplay
// music, every later run into the main menu with the menu music, each two seconds after start.
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/audio/SoundManager.h"
#include "state/PlayerPrefsManager.h"
#include "tests/shell/SceneTransitionTestSupport.h"

namespace {

class SplashTest : public shelltest::ShellRoadTest {
protected:
    void SetUp() override {
        ShellRoadTest::SetUp();
        AddScenes({"Main", "Level157"});
    }
    // Runs the splash to just before and just after its two seconds.
    void RunSplash(const std::string& expectedScene) {
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Splash"));
        engine::Loop::RunFor(1.95);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Splash");
        EXPECT_EQ(engine::SoundManager::CurrentPlaylistName(), "");
        engine::Loop::RunFor(0.1);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), expectedScene);
    }
};

TEST_F(SplashTest, FirstRunOpensTheFirstLevelWithGameplayMusic) {
    PlayerPrefsManager::SetCurrentLevel(5);
    RunSplash("Level157");
    EXPECT_EQ(engine::SoundManager::CurrentPlaylistName(), "BG_Gameplay");
    EXPECT_EQ(PlayerPrefsManager::PlayCount(), 1);
    EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 1);
}

TEST_F(SplashTest, LaterRunsOpenTheMainMenuWithMenuMusic) {
    SetPlayCount(1);
    PlayerPrefsManager::SetCurrentLevel(9);
    RunSplash("Main");
    EXPECT_EQ(engine::SoundManager::CurrentPlaylistName(), "BG");
    EXPECT_EQ(PlayerPrefsManager::PlayCount(), 2);
    EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 9);
}

TEST_F(SplashTest, FollowsGameTime) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Splash"));
    engine::Time::timeScale = 0;
    engine::Loop::RunFor(5);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Splash");
    EXPECT_EQ(PlayerPrefsManager::PlayCount(), 0);
    engine::Time::timeScale = 1;
    engine::Loop::RunFor(2.1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Level157");
}

}  // namespace
