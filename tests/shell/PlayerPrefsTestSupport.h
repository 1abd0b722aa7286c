/*
 * Isolates tests of the saved state, which works through process-wide objects: the current store,
 * the local offset, the culture and static events. The pass phrase is put into the environment
 * before main. For each test the store and clock are built as members, SetUp then installs the
 * store and fixed settings, and TearDown undoes them so that nothing leaks into the next test.
 */
#pragma once
// A fresh in-memory settings store per test, a fixed wall clock and culture, and no listeners
// left on the saved-state events.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "state/IWearable.h"
#include "engine/Culture.h"
#include "platform/MemorySettingsStore.h"
#include "platform/WallClock.h"
#include "state/PlayerPrefsManager.h"

namespace prefstest {

// The last argument of 0 keeps a pass phrase already in the environment. Being inline, the
// initialiser runs once per program, however many sources include it.
inline const bool PASS_PHRASE_SET = [] {
    ::setenv("ZERBIN_STORAGE_KEY", "test-pass-phrase-0123456", 0);
    return true;
}();

// 2024-03-05 11:07:09 UTC.
inline const platform::WallClock::TimePoint T0{std::chrono::seconds(1709636829)};

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SettingsStore::SetCurrent(store);
        // Three hours ahead of UTC, which is why T0 is written as 14:07:09+03:00.
        platform::WallClock::SetLocalOffsetMinutes(180);
        engine::Culture::SetCurrentName("en-US");
    }
    void TearDown() override {
        for (auto* e : {&PlayerPrefsManager::CoinAddedEvent, &PlayerPrefsManager::CoinRemovedEvent,
                        &PlayerPrefsManager::GemAddedEvent, &PlayerPrefsManager::GemRemovedEvent,
                        &PlayerPrefsManager::AdsRemovedEvent,
                        &PlayerPrefsManager::VIPSubscribedEvent}) {
            // The events are static and outlive the test, while its listeners often capture locals
            // that are gone by now.
            e->Clear();
        }
        platform::SettingsStore::SetCurrent(nullptr);
        platform::WallClock::ResetLocalOffset();
        engine::Culture::SetCurrentName("en-US");
    }

    // Kept by its concrete type so tests can also ask for save counts and value types.
    std::shared_ptr<platform::MemorySettingsStore> store =
        std::make_shared<platform::MemorySettingsStore>();
    platform::ManualWallClock clock{T0};
};

// A minimal wearable whose default flag is chosen by the test; the price is fixed at 10.
struct TestItem : IWearable {
    TestItem(Characters c, Categories k, std::string n, bool isDefault)
        : character(c), category(k), name(std::move(n)), isDefault(isDefault) {}
    std::string Name() const override { return name; }
    Characters Character() const override { return character; }
    Categories Categorie() const override { return category; }
    int Price() const override { return 10; }
    bool IsDefault() const override { return isDefault; }
    Characters character;
    Categories category;
    std::string name;
    bool isDefault;
};

}  // namespace prefstest
