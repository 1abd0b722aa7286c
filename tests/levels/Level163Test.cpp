// Level 163 on its shipped scene: each tap on Lily fades every part of her answer balloon to
// the next alpha; the third tap wins and later taps change nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "tests/support/EngineFixture.h"
#include "toolkit/Toucher.h"

namespace {

const bool PASS_PHRASE_SET = [] {
    ::setenv("ZERBIN_STORAGE_KEY", "test-pass-phrase-0123456", 0);
    return true;
}();

class Level163Test : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        (void)PASS_PHRASE_SET;
        platform::SetContentDirectory(ZERBIN_CONTENT_DIR);
        platform::SettingsStore::SetCurrent(store);
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Level163"));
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
    static float Alpha(const std::string& path) {
        return Object(path).GetComponent<engine::SpriteRenderer>()->Color().a;
    }
    static void TapLily() { Object("/Lily").GetComponent<Toucher>()->onPress.Invoke(); }

    std::shared_ptr<platform::MemorySettingsStore> store = std::make_shared<platform::MemorySettingsStore>();
};

TEST_F(Level163Test, EachTapFadesTheWholeBalloonToItsNextAlpha) {
    const char* parts[] = {"/Balloon/Dot0", "/Balloon/Dot1", "/Balloon/Cloud", "/Balloon/Answer"};
    for (const char* part : parts) EXPECT_EQ(Alpha(part), 0) << part;
    // After each tap and the 1 s fade; the fourth tap comes after the win and keeps 1.
    const float expected[] = {0.07f, 0.5f, 1.0f, 1.0f};
    for (int tap = 0; tap < 4; ++tap) {
        TapLily();
        engine::Loop::RunFor(1.1);
        for (const char* part : parts) EXPECT_NEAR(Alpha(part), expected[tap], 1e-3) << "tap " << tap + 1 << " " << part;
    }
}

}  // namespace
