// Level 71 on its shipped scene: an arm counts when a frame finds it scaled past 1, and shows
// the muscle arm of the shirt Jenny has stored; both arms in one frame win in that frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "characters/ItemSO.h"
#include "engine/Scene.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteResolver.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "state/PlayerPrefsManager.h"
#include "tests/support/EngineFixture.h"

namespace {

// Runs during static initialization, before main and so before any fixture exists. The last
// argument 0 leaves a value that is already in the environment as it is.
const bool PASS_PHRASE_SET = [] {
    ::setenv("ZERBIN_STORAGE_KEY", "test-pass-phrase-0123456", 0);
    return true;
}();

// Drives the real scene by scaling an arm, running one frame and reading back the sprite labels
// and Jenny's animator state. The helpers look objects up by path in the active scene.
class Level71Test : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        (void)PASS_PHRASE_SET;
        platform::SetContentDirectory(ZERBIN_CONTENT_DIR);
        platform::SettingsStore::SetCurrent(store);
        // Stored before the scene loads. The 3 of shirt_3 comes back as the ending of the
        // upper-arm labels, as in jenny_back_musclearm1_3.
        PlayerPrefsManager::SetCurrentItem(Characters::Jenny, Categories::Shirts, "shirt_3");
        // A fatal failure here keeps the test body from running on a scene that didn't load.
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Level71"));
        Frames(2);
    }
    void TearDown() override {
        EngineTest::TearDown();
        platform::SettingsStore::SetCurrent(nullptr);
    }

    static engine::GameObject& Object(const std::string& path) {
        engine::GameObject* o = engine::SceneManager::ActiveScene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    static std::string Label(const std::string& path) {
        return Object(path).GetComponent<engine::SpriteResolver>()->GetLabel();
    }
    static void Scale(const std::string& arm, float s) { Object(arm).Transform().SetLocalScale({s, s, 1}); }
    static std::string JennyState() { return Object("/Jenny").GetComponent<engine::Animator>()->CurrentStateName(); }

    std::shared_ptr<platform::MemorySettingsStore> store = std::make_shared<platform::MemorySettingsStore>();
};

TEST_F(Level71Test, AnArmPastItsSizeTurnsIntoTheStoredShirtsMuscleArm) {
    // 0.9 is not past 1, so after a frame the front arm must still show its ordinary label.
    Scale("/Jenny/FrontArm", 0.9f);
    Frames(1);
    EXPECT_EQ(Label("/Jenny/FrontArm/Upper"), "jenny_front_arm1_3");

    Scale("/Jenny/BackArm", 1.2f);
    Frames(1);
    EXPECT_EQ(Label("/Jenny/BackArm/Upper"), "jenny_back_musclearm1_3");
    EXPECT_EQ(Label("/Jenny/BackArm/Lower"), "jenny_back_musclearm2_0");
    // The scale of 1.2 is back at 1 after the same frame that swapped the sprites, so the muscle
    // arm is drawn at its normal size.
    EXPECT_EQ(Object("/Jenny/BackArm").Transform().LocalScale().x, 1);
    EXPECT_EQ(Label("/Jenny/FrontArm/Upper"), "jenny_front_arm1_3");
    // With one arm done the level isn't won yet, and Jenny is still struggling.
    EXPECT_EQ(JennyState(), "level71_jenny_lifting_struggling");
}

TEST_F(Level71Test, BothArmsInOneFrameWinInThatFrame) {
    Scale("/Jenny/BackArm", 1.1f);
    Scale("/Jenny/FrontArm", 1.1f);
    // Both arms are scaled before this single frame, so the frame has to handle both and then
    // notice the win without waiting for another one.
    Frames(1);
    EXPECT_EQ(Label("/Jenny/BackArm/Upper"), "jenny_back_musclearm1_3");
    // Labels are compared exactly as the sprite library spells them, including musclarm here and
    // the ending _0_0 below.
    EXPECT_EQ(Label("/Jenny/FrontArm/Upper"), "jenny_front_musclarm1_3");
    EXPECT_EQ(Label("/Jenny/FrontArm/Lower"), "jenny_front_musclearm2_0_0");
    EXPECT_EQ(JennyState(), "level71_jenny_lifting_weight_happy");
}

}  // namespace
