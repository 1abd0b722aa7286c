/*
 * Provides the fixture that the success-screen tests build on: it starts the engine, installs an
 * in-memory settings store, and offers helpers to seed remote values and positions, load scenes
 * and look up objects. Remote values and positions have to be set before Load when the screen
 * reads them at its start.
 */
#pragma once
// The shipped success and rating scenes on a fresh engine with an in-memory saved state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Culture.h"
#include "engine/Scene.h"
#include "foundation/storage/PlayerPrefsExtensions.h"
#include "platform/MemorySettingsStore.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/SettingsStore.h"
#include "state/PlayerPrefsManager.h"
#include "tests/support/EngineFixture.h"

namespace successtest {

// Runs before main, so the key is in place before any test touches saved state. The final 0 keeps
// a value already present in the environment.
inline const bool PASS_PHRASE_SET = [] {
    ::setenv("ZERBIN_STORAGE_KEY", "test-pass-phrase-0123456", 0);
    return true;
}();

class ScreenTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::SettingsStore::SetCurrent(store);
        engine::Culture::SetCurrentName("en-US");
        // No challenge popup gets in the way of the next-scene rules.
        Remote("challenge_30_start_level_android", "300");
    }
    // The engine goes down first, while the store is still current, so that anything saved during
    // shutdown lands in this test's store.
    void TearDown() override {
        EngineTest::TearDown();
        platform::SettingsStore::SetCurrent(nullptr);
    }

    static void Remote(const std::string& key, const std::string& value) {
        platform::RemoteConfigService::SetRemoteValue(key, value);
    }
    static void SetReached(int reached) {
        Tavio::TavioLibs::Utils::PlayerPrefsExtensions::SetToPlayerPrefs(reached, PlayerPrefsManager::KEY_REACHEDLEVEL);
    }
    // Current position `position`, reached at least that far.
    static void SetPosition(int position) {
        PlayerPrefsManager::SetCurrentLevel(position);
        // Only ever raises the reached position: with 10 reached, choosing 4 leaves it at 10.
        if (PlayerPrefsManager::ReachedLevel() < position) SetReached(position);
    }
    static void Load(const std::string& scene) { ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate(scene)); }
    static engine::GameObject* Find(const std::string& path) { return engine::SceneManager::ActiveScene().Find(path); }
    // A missing object counts as inactive, and so does one whose parent is inactive.
    static bool Active(const std::string& path) {
        engine::GameObject* o = Find(path);
        return o && o->ActiveInHierarchy();
    }

    // A new fixture object is made for each test, so coins, gems and marks do not carry over.
    std::shared_ptr<platform::MemorySettingsStore> store = std::make_shared<platform::MemorySettingsStore>();
};

}  // namespace successtest
