/*
 * Gives the demo tests a common base that points the process-wide data directory and settings
 * store at private ones and resets both afterwards. Tests then reach objects by path, click them,
 * run frames with Seconds and read the result.
 */
#pragma once
// A fresh engine with its saved state in memory and its data in a temporary folder, for the
// demonstration scenes loaded from the game's content.
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Text.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace demotest {

class DemoTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::SetDataDirectory(dataDir.Path());
        platform::SettingsStore::SetCurrent(store);
    }
    void TearDown() override {
        // The engine goes first, while the store and the folder it may still use are in place.
        EngineTest::TearDown();
        platform::SettingsStore::SetCurrent(nullptr);
        platform::SetDataDirectory("");
    }

    // Objects kept across scene changes are found in the persistent scene. A missing one throws,
    // so the helpers below can use the result directly.
    static engine::GameObject& Object(const std::string& path) {
        engine::GameObject* o = engine::SceneManager::ActiveScene().Find(path);
        if (!o) o = engine::SceneManager::PersistentScene().Find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    static engine::Button& ButtonAt(const std::string& path) { return *Object(path).GetComponent<engine::Button>(); }
    static std::string TextAt(const std::string& path) { return Object(path).GetComponent<engine::TextLabel>()->Text(); }
    static void Click(const std::string& path) { engine::Click(Object(path)); }
    // The cast drops the fraction and one frame is added, so Seconds(0) still runs a frame.
    static void Seconds(double s) { engine::Loop::RunFrames(static_cast<int>(s * 60) + 1); }

    testsupport::TempDir dataDir;
    std::shared_ptr<platform::MemorySettingsStore> store = std::make_shared<platform::MemorySettingsStore>();
};

}  // namespace demotest
