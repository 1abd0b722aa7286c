// A seeded storm of random input over every level: fingers, the mouse, keys, shakes and the
// back key for a few seconds of game time each, with a saved play position that is sometimes
// damaged, then the success screen's Next. Nothing may escape or be logged as an exception,
// whatever the scene ends up in.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "engine/Culture.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "foundation/storage/PlayerPrefsExtensions.h"
#include "platform/MemorySettingsStore.h"
#include "platform/SettingsStore.h"
#include "state/PlayerPrefsManager.h"
#include "shell/SuccessScene.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::InputInjector;
using engine::Vector2;

constexpr double STORM_SECONDS = 3.0;

class InputStorm : public testsupport::EngineTest {
protected:
    void SetUp() override {
        ::setenv("ZERBIN_STORAGE_KEY", "test-pass-phrase-0123456", 0);
        EngineTest::SetUp();
        platform::SettingsStore::SetCurrent(std::make_shared<platform::MemorySettingsStore>());
        engine::Culture::SetCurrentName("en-US");
    }
    void TearDown() override {
        EngineTest::TearDown();
        platform::SettingsStore::SetCurrent(nullptr);
    }
};

// One random input event of the storm.
void Poke(std::mt19937& random, bool fingers[3]) {
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Mostly on the screen, sometimes just off it.
    const Vector2 at{static_cast<float>(pick(1200) - 60), static_cast<float>(pick(2040) - 60)};
    const int finger = pick(3);
    switch (pick(10)) {
        case 0: case 1: case 2:
            if (!fingers[finger]) InputInjector::FingerDown(finger, at);
            else InputInjector::FingerMove(finger, at);
            fingers[finger] = true;
            break;
        case 3: case 4:
            if (fingers[finger]) InputInjector::FingerMove(finger, at);
            break;
        case 5:
            if (fingers[finger]) InputInjector::FingerUp(finger);
            fingers[finger] = false;
            break;
        case 6:
            if (fingers[finger]) InputInjector::FingerCancel(finger);
            fingers[finger] = false;
            break;
        case 7:
            InputInjector::MouseDown(0, at);
            InputInjector::MouseMove(at);
            InputInjector::MouseUp(0, at);
            break;
        case 8:
            InputInjector::SetAcceleration({static_cast<float>(pick(9) - 4), static_cast<float>(pick(9) - 4), -1});
            break;
        default:
            if (pick(8) == 0) InputInjector::PressBack();
            else InputInjector::KeyDown(engine::KeyCode::Space), InputInjector::KeyUp(engine::KeyCode::Space);
            break;
    }
}

TEST_F(InputStorm, EveryLevelTakesRandomInputWithoutFault) {
    const int damagedPositions[] = {-5, -1, 0, 302, INT_MIN};
    std::mt19937 random(26);
    int levels = 0;
    for (int id = 1; id <= PlayerPrefsManager::MaxLevel; ++id) {
        const std::string scene = "Level" + std::to_string(id);
        if (!engine::SceneManager::SceneExists(scene)) continue;
        SCOPED_TRACE(scene);
        ++levels;
        platform::SettingsStore::Current().DeleteAll();
        // Every third level starts from a damaged saved position.
        const int position = id % 3 == 0 ? damagedPositions[id % 5] : 1 + static_cast<int>(random() % 301);
        Tavio::TavioLibs::Utils::PlayerPrefsExtensions::SetToPlayerPrefs(position, PlayerPrefsManager::KEY_CURRENTLEVEL);
        Tavio::TavioLibs::Utils::PlayerPrefsExtensions::SetToPlayerPrefs(301, PlayerPrefsManager::KEY_REACHEDLEVEL);
        engine::LogCapture log;
        ASSERT_NO_THROW(ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate(scene)));
        bool fingers[3] = {false, false, false};
        // Bursts of input, each followed by a short stretch of game time.
        constexpr double STEP = 0.04;
        for (double t = 0; t < STORM_SECONDS; t += STEP) {
            for (int n = static_cast<int>(random() % 4); n > 0; --n) Poke(random, fingers);
            ASSERT_NO_THROW(engine::Loop::RunFor(STEP)) << "at " << t << " s";
        }
        // Then the success screen of the saved position and its Next, as after a win.
        ASSERT_NO_THROW(ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("SuccessScene")));
        ASSERT_NO_THROW(engine::Loop::RunFor(0.1));
        SuccessScene* success = engine::FindObjectOfType<SuccessScene>();
        ASSERT_NE(success, nullptr);
        ASSERT_NO_THROW(success->ButtonNextLevel());
        ASSERT_NO_THROW(engine::Loop::RunFor(0.5));
        EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0);
        for (const auto& entry : log.Entries())
            if (entry.level == engine::LogLevel::Exception) ADD_FAILURE() << entry.message;
    }
    RecordProperty("levels", levels);
    EXPECT_GT(levels, 0);
}

}  // namespace
