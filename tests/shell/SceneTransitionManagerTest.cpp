// Scene changes of the shell: the next-scene rules after a solved level, level loads by play
// position, held loads and missing scenes.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "platform/SettingsStore.h"
#include "shell/Challenge30Controller.h"
#include "shell/LevelOrder.h"
#include "state/PlayerPrefsManager.h"
#include "shell/SceneTransitionManager.h"
#include "tests/shell/SceneTransitionTestSupport.h"

namespace {

using namespace std::chrono_literals;
using C = Challenge30Controller;
using P = MainMenuPopup;
using STM = SceneTransitionManager;

// The tests put the saved state, the clock and the remote values in place, ask
// SceneTransitionManager for a scene, and run frames until the change has happened. They then look
// at the active scene, the popup handed to the main menu and the saved play position. The values
// here name the challenge situations that a table row can ask for; SetChallenge turns each into
// stored keys. Scenes are stubs on disk, so a level can be loaded only if its test has added it.
enum class Challenge { NotPending, Fresh, Ready, ReadyRejected2, Failed, RewardEarned, ActiveRunning, ActiveExpired };

class SceneTransitionTest : public shelltest::ShellRoadTest {
protected:
    // The base class creates the content folder that AddScenes writes to, so it has to run first.
    void SetUp() override {
        ShellRoadTest::SetUp();
        AddScenes({"Main", "RateScene", "SuccessScene"});
    }

    // The keys are written straight to the store, over whatever is there, and nothing is cleared.
    // The caller must empty the store first, or keys of an earlier situation would remain. The
    // reached level matters just for the active challenges, as their start level.
    static void SetChallenge(Challenge c, int reached) {
        auto& s = platform::SettingsStore::Current();
        auto state = [&](Challenge30State st) { s.SetInt(C::KEY_CHALLENGE30_STATE, static_cast<int>(st)); };
        const auto now = platform::WallClock::Now();
        switch (c) {
            // Nothing is stored, as in a new game. The offer then becomes due during the scene
            // check itself.
            case Challenge::Fresh: break;
            case Challenge::NotPending:  // turned down a moment ago: cooling down
                state(Challenge30State::Rejected);
                s.SetInt(C::KEY_CHALLENGE30_REJECT_CNT, 1);
                PlayerPrefsManager::SetDateTimeValue(C::KEY_CHALLENGE30_REWARD_TIME, now);
                break;
            // This differs from the next case by one rejection. With one the offer is still shown
            // in the main menu, with two the next level loads instead.
            case Challenge::Ready:
                state(Challenge30State::Ready);
                s.SetInt(C::KEY_CHALLENGE30_REJECT_CNT, 1);
                break;
            case Challenge::ReadyRejected2:
                state(Challenge30State::Ready);
                s.SetInt(C::KEY_CHALLENGE30_REJECT_CNT, 2);
                break;
            case Challenge::Failed: state(Challenge30State::Failed); break;
            case Challenge::RewardEarned: state(Challenge30State::RewardEarned); break;
            // Both store the same active state and differ in the start time: one minute ago is
            // still running, ten minutes ago has run out. The stored state still says active, so
            // the expiry must be noticed during the check.
            case Challenge::ActiveRunning:
            case Challenge::ActiveExpired:
                state(Challenge30State::Active);
                s.SetInt(C::KEY_CHALLENGE30_START_LEVEL, reached);
                PlayerPrefsManager::SetDateTimeValue(C::KEY_CHALLENGE30_START_TIME,
                                                     now - (c == Challenge::ActiveRunning ? 1min : 10min));
                break;
        }
    }
};

// The rows also fix which rule wins when several apply. The last position beats the rate level
// (301 with rate level 301 goes to the main menu), the rate level beats a character popup
// (position 20), and a character popup beats a waiting challenge offer (position 60). Coming from
// the rating scene skips the rate, popup, challenge and reached rules, but not the one for the
// last position.
TEST_F(SceneTransitionTest, NextSceneRules) {
    struct Case {
        const char* name;
        const char* from;
        int current, reached;
        Challenge challenge;
        int rateLevel;
        const char* scene;
        P popup;
        // The position moves on by one when a level is loaded, such as 7 to 8, and stays as it was
        // when the main menu or the rating scene comes first.
        int currentAfter;
    } cases[] = {
        {"rate level", "SuccessScene", 4, 5, Challenge::NotPending, 4, "RateScene", P::None, 4},
        {"from the rating scene", "RateScene", 4, 5, Challenge::NotPending, 4, "Level160", P::None, 5},
        {"rating scene skips popup, challenge and reached rules", "RateScene", 19, 19, Challenge::Failed, 4,
         "Level20", P::None, 20},
        {"after position 5", "SuccessScene", 5, 6, Challenge::NotPending, 4, "Main", P::AfterLevel5Tutorial, 5},
        {"last position, challenge failed", "SuccessScene", 301, 301, Challenge::Failed, 4, "Main",
         P::GameEndMessage, 301},
        {"last position from the rating scene", "RateScene", 301, 301, Challenge::RewardEarned, 4, "Main",
         P::GameEndMessage, 301},
        {"last position as rate level", "SuccessScene", 301, 301, Challenge::NotPending, 301, "Main",
         P::GameEndMessage, 301},
        {"rate level on a popup position", "SuccessScene", 20, 21, Challenge::NotPending, 20, "RateScene", P::None, 20},
        {"popup while a challenge runs", "SuccessScene", 20, 21, Challenge::ActiveRunning, 4, "Main",
         P::CharacterUnlockedDrWorry, 20},
        {"popup 60", "SuccessScene", 60, 61, Challenge::Ready, 4, "Main", P::CharacterUnlockedJenny, 60},
        {"popup 120", "SuccessScene", 120, 121, Challenge::NotPending, 4, "Main", P::CharacterUnlockedRirerEro, 120},
        {"popup 150", "SuccessScene", 150, 151, Challenge::NotPending, 4, "Main", P::CharacterUnlockedGymmy, 150},
        {"popup 200", "SuccessScene", 200, 201, Challenge::NotPending, 4, "Main", P::CharacterUnlockedJudy, 200},
        {"replay of 7 with 12 reached", "SuccessScene", 7, 12, Challenge::NotPending, 4, "Level153", P::None, 8},
        {"offer due, one rejection", "SuccessScene", 30, 31, Challenge::Ready, 4, "Main", P::Challenge30Start, 30},
        {"offer due, two rejections", "SuccessScene", 30, 31, Challenge::ReadyRejected2, 4, "Level31", P::None, 31},
        {"offer becomes due in the check", "SuccessScene", 7, 8, Challenge::Fresh, 4, "Main", P::Challenge30Start, 7},
        {"challenge failed", "SuccessScene", 30, 31, Challenge::Failed, 4, "Main", P::Challenge30Fail, 30},
        {"challenge expires in the check", "SuccessScene", 30, 31, Challenge::ActiveExpired, 4, "Main",
         P::Challenge30Fail, 30},
        {"challenge earned", "SuccessScene", 30, 31, Challenge::RewardEarned, 4, "Main", P::Challenge30Success, 30},
        {"challenge running", "SuccessScene", 30, 31, Challenge::ActiveRunning, 4, "Level31", P::None, 31},
        {"next position not unlocked", "SuccessScene", 30, 30, Challenge::NotPending, 4, "Main", P::GameEndMessage, 30},
        {"next is the last position", "SuccessScene", 300, 301, Challenge::NotPending, 4, "Level301", P::None, 301},
    };
    // Scene names carry the level number, not the play position: position 5 is Level160 and
    // position 8 is Level153.
    AddScenes({"Level160", "Level20", "Level153", "Level31", "Level301"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows share one fixture, so the store, the clock and the static popup request are put
        // back before each. Otherwise a popup or challenge key from one row could decide the next.
        store->DeleteAll();
        clock.Set(shelltest::T0);
        STM::MainMenuPopup = P::None;
        Remote("rate_level_android", std::to_string(c.rateLevel));
        // The starting scene has to be active before the call, because the rules treat the rating
        // scene differently from the success scene.
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate(c.from));
        PlayerPrefsManager::SetCurrentLevel(c.current);
        SetReached(c.reached);
        SetChallenge(c.challenge, c.reached);

        STM::LoadNextScene();
        // The load is carried out with the frame, so the active scene is checked after one has
        // run.
        Frames(1);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.scene);
        EXPECT_EQ(STM::MainMenuPopup, c.popup);
        EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), c.currentAfter);
    }
}

TEST_F(SceneTransitionTest, BadPositionIsLoggedAndNeitherSavedNorLoaded) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Main"));
    PlayerPrefsManager::SetCurrentLevel(12);
    // The values lie just below the first position 1, just above the last position 301, and at the
    // far end of the int range.
    for (int position : {0, -1, 302, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(position);
        // A capture per position keeps the message of an earlier one from satisfying the check.
        engine::LogCapture log;
        // The caller gets an operation even for a bad position, so it can be used without a null
        // check; it is marked cancelled and no load is pending.
        auto op = STM::LoadLevelAsync(position);
        ASSERT_NE(op, nullptr);
        EXPECT_TRUE(op->cancelled);
        EXPECT_FALSE(engine::SceneManager::HasPendingLoad());
        STM::LoadLevel(position);  // leads to the main menu instead
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Play position " + std::to_string(position)));
        EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 12);
        Frames(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Main");
    }
    // The saved position still names a level, so the next-scene rules keep working.
    SetReached(20);
    // Position 12 with 20 reached allows a next step. The check asks that some load is pending,
    // not which scene it leads to.
    STM::LoadNextScene();
    EXPECT_TRUE(engine::SceneManager::HasPendingLoad());
}

TEST_F(SceneTransitionTest, MissingSceneIsLoggedAndTheActiveSceneStays) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Main"));
    engine::LogCapture log;
    // A position can be valid and still have no scene file. The direct load then logs the scene's
    // name and leaves nothing pending.
    STM::LoadLevel(2);  // Level151 has no scene here
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Level151"));
    EXPECT_FALSE(engine::SceneManager::HasPendingLoad());
    auto op = STM::LoadLevelAsync(3);  // Level152
    ASSERT_NE(op, nullptr);
    // Even when activation is allowed, the operation for the missing scene never completes, so
    // code waiting on isDone would wait on.
    op->allowSceneActivation = true;
    Frames(2);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Main");
    // Unlike a position out of range, a valid one is saved when the load is requested, even though
    // its scene is missing.
    EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 3);
}

TEST_F(SceneTransitionTest, HeldLoadsWaitAndDirectLoadsFollowTheFrame) {
    AddScenes({"Level157"});
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Main"));
    auto level = STM::LoadLevelAsync(1);
    // The position is saved at the request, while the level is still held back and Main is active.
    EXPECT_EQ(PlayerPrefsManager::CurrentLevel(), 1);
    // Several frames pass to show that a held load waits for permission and not merely for the
    // next frame.
    Frames(3);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Main");
    level->allowSceneActivation = true;
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Level157");

    auto success = STM::LoadSuccessSceneAsync();
    Frames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Level157");
    success->allowSceneActivation = true;
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "SuccessScene");

    // The request flag is set at once, while the scene change itself waits for the end of the
    // frame.
    STM::LoadMainSceneShowCustomizationScreen();
    EXPECT_TRUE(STM::MainMenuShowCustomizationScreen);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "SuccessScene");  // after the frame
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Main");
    STM::LoadSuccessScene();
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "SuccessScene");
    STM::ReloadCurrentScene();
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "SuccessScene");
}

TEST_F(SceneTransitionTest, RequestsStartEmptyInEveryRun) {
    STM::LoadMainScene(P::GameEndMessage);
    STM::MainMenuShowCustomizationScreen = true;
    // The old runtime is destroyed before the new one is built. Assigning the new one directly
    // would construct it while the old one was still alive.
    runtime.reset();
    runtime = std::make_unique<engine::Runtime>();
    EXPECT_EQ(STM::MainMenuPopup, P::None);
    EXPECT_FALSE(STM::MainMenuShowCustomizationScreen);
}

}  // namespace
