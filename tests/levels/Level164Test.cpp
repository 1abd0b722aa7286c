// Level 164 on its shipped scene: Lily's elbow sound repeats every two seconds of game time
// until Tiki reaches her arm, and stops at once then.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Loop.h"
#include "engine/Scene.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "shell/LevelBase.h"
#include "tests/support/EngineFixture.h"

namespace {

const bool PASS_PHRASE_SET = [] {
    ::setenv("ZERBIN_STORAGE_KEY", "test-pass-phrase-0123456", 0);
    // Evaluated during static initialization, so the variable is in place before the first test. A
    // pass phrase already in the environment is kept.
    return true;
}();

class Level164Test : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        (void)PASS_PHRASE_SET;
        // The content directory and the store have to be in place before the scene loads, since
        // the level is read from the one and may use the other as it starts.
        platform::SetContentDirectory(ZERBIN_CONTENT_DIR);
        platform::SettingsStore::SetCurrent(store);
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Level164"));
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
    // Reached through the base class, which is enough to ask for a pending call by its method
    // name.
    static LevelBase& Level() { return *Object("/Level").GetComponent<LevelBase>(); }

    std::shared_ptr<platform::MemorySettingsStore> store = std::make_shared<platform::MemorySettingsStore>();
};

TEST_F(Level164Test, TheElbowSoundRepeatsUntilTikiReachesTheArm) {
    // Longer than two of the two-second periods, so a call still pending now shows that the sound
    // repeats and was not a single delayed call.
    engine::Loop::RunFor(4.5);
    EXPECT_TRUE(Level().IsInvoking("PlayDirsekSound"));

    // Puts Tiki straight onto the arm, without a drag. The two frames after it give the level time
    // to notice and cancel the call.
    Object("/Tiki").Transform().SetPosition(Object("/Lily/RightArm").Transform().Position());
    Frames(2);
    EXPECT_FALSE(Level().IsInvoking("PlayDirsekSound"));
}

}  // namespace
