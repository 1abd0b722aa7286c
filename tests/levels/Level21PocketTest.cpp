// Level 21: the pocket on the ID card takes the colour of the shirt Dr Worry wears.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/MemorySettingsStore.h"
#include "platform/SettingsStore.h"
#include "state/PlayerPrefsManager.h"
#include "tests/support/EngineFixture.h"

namespace {

// Checks the pocket's tint from end to end: a shirt is stored through PlayerPrefsManager, the
// level is loaded, and the colour is read back from the pocket's SpriteRenderer. Settings live in
// a memory store made for the test, so the result doesn't depend on what was saved before.
class Level21Pocket : public testsupport::EngineTest {
protected:
    void SetUp() override {
        ::setenv("ZERBIN_STORAGE_KEY", "test-pass-phrase-0123456", 0);
        EngineTest::SetUp();
        platform::SettingsStore::SetCurrent(std::make_shared<platform::MemorySettingsStore>());
    }
    void TearDown() override {
        // The engine goes down while the memory store is still current, so code that runs during
        // the teardown can still reach it.
        EngineTest::TearDown();
        platform::SettingsStore::SetCurrent(nullptr);
    }
};

TEST_F(Level21Pocket, FollowsDrWorrysShirt) {
    // The scene's colours: the pocket's own, then _pocketBlackColor and _pocketRedColor.
    const engine::Color own{1, 1, 1, 1};
    const engine::Color black{0.15f, 0.15f, 0.18f, 1};
    const engine::Color red{0.85f, 0.15f, 0.15f, 1};
    // shirt_30 begins with shirt_3 and must still leave the pocket its own colour, so the item has
    // to be matched as a whole and not by its beginning.
    const struct {
        const char* shirt;
        engine::Color pocket;
    } cases[] = {{"shirt_3", black}, {"shirt_5", red}, {"shirt_1", own}, {"shirt_30", own}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shirt);
        // The shirt is stored before the load, so the scene starts with this row's item and not
        // the previous one's.
        PlayerPrefsManager::SetCurrentItem(Characters::DrWorry, Categories::Shirts, c.shirt);
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Level21"));
        engine::Loop::RunFor(0.1);
        engine::GameObject* pocket = engine::SceneManager::ActiveScene().Find("IdCard/Photo/Pocket");
        ASSERT_NE(pocket, nullptr);
        const engine::Color seen = pocket->GetComponent<engine::SpriteRenderer>()->Color();
        EXPECT_NEAR(seen.r, c.pocket.r, 1e-4);
        EXPECT_NEAR(seen.g, c.pocket.g, 1e-4);
        EXPECT_NEAR(seen.b, c.pocket.b, 1e-4);
    }
}

}  // namespace
