// Level 169 on its shipped scene: the contest leans Bobba over by the angle of its outcome and
// freezes both contestants once their clips have played.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Scene.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "tests/support/EngineFixture.h"
#include "toolkit/Toolkit.h"

namespace {

const bool PASS_PHRASE_SET = [] {
    ::setenv("ZERBIN_STORAGE_KEY", "test-pass-phrase-0123456", 0);
    // The value itself carries nothing; computing it sets the variable before any test can seal or
    // read a value.
    return true;
}();

class Level169ContestTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        (void)PASS_PHRASE_SET;
        platform::SetContentDirectory(ZERBIN_CONTENT_DIR);
        platform::SettingsStore::SetCurrent(store);
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Level169"));
        Frames(2);
    }
    void TearDown() override {
        // The scene's objects go first, while the store they may use is still current.
        EngineTest::TearDown();
        platform::SettingsStore::SetCurrent(nullptr);
    }

    static engine::GameObject& Object(const std::string& path) {
        engine::GameObject* o = engine::SceneManager::ActiveScene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // Bobba's tilt as a signed angle. Euler angles run from 0 to 360, so a lean of -17 reads as
    // 343 and is turned back into -17, which allows plain comparisons with 0 and the expected
    // lean.
    static float Lean() {
        float z = Object("/Bobba").Transform().EulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    std::shared_ptr<platform::MemorySettingsStore> store = std::make_shared<platform::MemorySettingsStore>();
};

// Runs the contest once per case: with nothing on the prize place or with the carrot Bobba loses
// and leans to -17, with the chicken he wins and leans only to -5.
TEST_F(Level169ContestTest, BobbaLeansByTheOutcomeAndBothFreezeAfterTheirClips) {
    struct Case {
        const char* entering;  // what is put on the prize place first ("" nothing)
        float lean;
        const char* bobbaState;
    };
    for (const Case& c : {Case{"", -17, "level169_bobba_lost"}, Case{"/Carrot", -17, "level169_bobba_lost"},
                          Case{"/Chicken", -5, "level169_bobba_wins"}}) {
        SCOPED_TRACE(std::string("entering: ") + c.entering);
        // Loaded again for each case, because the case before leaves Bobba leaning and both
        // animators switched off.
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Level169"));
        Frames(2);
        if (*c.entering) {
            auto* relay = Object("/PrizePlace").GetComponent<TriggerEmitter>();
            // Raises the trigger event by hand with the object's collider, so the case doesn't
            // depend on moving the object there or on a physics step.
            relay->OnTriggerEnter2d.Invoke(*Object(c.entering).GetComponent<engine::Collider2D>());
        }
        Object("/Button").GetComponent<Toucher>()->onPress.Invoke();
        // One frame lets the animator enter the state the press has chosen before its name is
        // read.
        Frames(1);
        EXPECT_EQ(Object("/Bobba").GetComponent<engine::Animator>()->CurrentStateName(), c.bobbaState);
        Frames(30);  // half of Bobba's 1 s clip: on the way over
        EXPECT_LT(Lean(), 0);
        // Strictly between upright and the final angle, for example between -17 and 0, which
        // proves that the lean is gradual and not a jump.
        EXPECT_GT(Lean(), c.lean);
        // With the frames before it that makes 71, about 1.18 s at 60 frames a second, so the 1 s
        // clip is over.
        Frames(40);
        EXPECT_NEAR(Lean(), c.lean, 0.01f);
        // A disabled animator no longer drives the pose; this is how the test sees that a
        // contestant is frozen.
        EXPECT_FALSE(Object("/Bobba").GetComponent<engine::Animator>()->Enabled());
        EXPECT_FALSE(Object("/Gymmy").GetComponent<engine::Animator>()->Enabled());
    }
}

}  // namespace
