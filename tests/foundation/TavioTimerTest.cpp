/*
 * Drives the timer with frames of chosen length and compares its count in memory with the count in
 * the settings store. Step feeds the engine loop, SecondsPast gives the live count, and Stored
 * unseals what was last written. The gap between the two shows when the timer writes, while the
 * store's SaveCount shows when it asks for a save. The fixture puts a memory store in place before
 * the timer is created, so each test starts without a saved count.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "foundation/storage/PlayerPrefsExtensions.h"
#include "foundation/timer/TavioTimer.h"
#include "platform/MemorySettingsStore.h"
#include "platform/SettingsStore.h"
#include "tests/support/EngineFixture.h"

namespace {

using Tavio::TavioLibs::Utils::PlayerPrefsExtensions;

// Must match the key the timer writes under; with any other name Stored would keep returning -1.
constexpr const char* KEY = "TavioTimer.SecondsPast";

// The sealed values need the envelope's pass phrase; tests never make one in the data folder.
const bool passPhraseSet = [] {
    ::setenv("ZERBIN_STORAGE_KEY", "test-pass-phrase-0123456", 0);
    // The returned value only gives the constant something to hold, so that the variable is set
    // during static initialization, before any test runs. The 0 passed to setenv keeps a pass
    // phrase that is already in the environment.
    return true;
}();

class TavioTimerTest : public testsupport::EngineTest {
protected:
    std::shared_ptr<platform::MemorySettingsStore> store = std::make_shared<platform::MemorySettingsStore>();
    TavioTimer* timer = nullptr;

    void SetUp() override {
        ASSERT_TRUE(passPhraseSet);
        platform::SettingsStore::SetCurrent(store);
        EngineTest::SetUp();
        LoadScene("TimerScene", [](engine::Scene& s) { s.CreateObject("ground"); });
        timer = TavioTimer::Instance();
        Frames(1);
    }
    void TearDown() override {
        // The engine goes down while the store is still current, so code that runs during teardown
        // can still reach it.
        EngineTest::TearDown();
        platform::SettingsStore::SetCurrent(nullptr);
    }
    // Counts start at 0, so -1 can only mean that nothing has been stored yet.
    static int Stored() { return PlayerPrefsExtensions::GetFromPlayerPrefs<int>(KEY, -1); }
    static void Step(double seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Loop::Step(seconds);
    }
};

// A second timer placed in a scene by hand must not take over, and loading another scene must not
// replace the first.
TEST_F(TavioTimerTest, InstanceIsOneSurvivingObject) {
    EXPECT_EQ(TavioTimer::Instance(), timer);
    EXPECT_EQ(timer->GameObject().Name(), "TavioTimer");
    engine::GameObject* placed = engine::SceneManager::ActiveScene().CreateObject("placed");
    placed->AddComponent<TavioTimer>();
    EXPECT_EQ(TavioTimer::Instance(), timer);
    LoadScene("TimerScene2", [](engine::Scene&) {});
    EXPECT_EQ(TavioTimer::Instance(), timer);
}

TEST_F(TavioTimerTest, CountsWholeSecondsOnePerFrameAtMost) {
    timer->StartTimer();
    Step(0.4, 2);
    EXPECT_EQ(timer->SecondsPast(), 0);
    Step(0.4);
    EXPECT_EQ(timer->SecondsPast(), 1);  // 1.2 s counted, 0.2 s carried
    Step(3.5);
    EXPECT_EQ(timer->SecondsPast(), 2);
    // The three frames go 2.71 to 1.71, 1.72 to 0.72, then 0.73, which is too little for another
    // second. The count therefore rises by two, from 2 to 4.
    Step(0.01, 3);  // 2.7 s carried: one second per frame while 1 s or more is left
    EXPECT_EQ(timer->SecondsPast(), 4);
    Step(0.01);
    EXPECT_EQ(timer->SecondsPast(), 4);
}

TEST_F(TavioTimerTest, StoresAtMultiplesOfFiveAndSavesAtMultiplesOfSixty) {
    timer->StartTimer();
    // Taken after StartTimer, so the checks below count only the saves made while the timer runs.
    const int saves = store->SaveCount();
    Step(1, 4);
    EXPECT_EQ(Stored(), -1);
    Step(1);
    EXPECT_EQ(Stored(), 5);
    Step(1, 4);
    EXPECT_EQ(Stored(), 5);
    Step(1);
    EXPECT_EQ(Stored(), 10);
    EXPECT_EQ(store->SaveCount(), saves);
    // From 10 to 60 the count passes ten multiples of five, yet only 60 adds a save.
    Step(1, 50);
    EXPECT_EQ(Stored(), 60);
    EXPECT_EQ(store->SaveCount(), saves + 1);
    Step(1);
    EXPECT_EQ(timer->SecondsPast(), 61);
    EXPECT_EQ(Stored(), 60);
    Step(1, 59);
    EXPECT_EQ(Stored(), 120);
    EXPECT_EQ(store->SaveCount(), saves + 2);
}

// Starting again reads the stored count instead of going on from memory: after seven seconds the
// last store was at 5.
TEST_F(TavioTimerTest, StartTimerReloadsTheSavedCount) {
    timer->StartTimer();
    Step(1, 7);
    timer->StartTimer();
    EXPECT_EQ(timer->SecondsPast(), 5);  // the two seconds since the last store are lost
}

// Stopping stores 7 although it is no multiple of five, so a stop loses no whole seconds.
// Resetting stores 0, and the start after it reads that 0 back.
TEST_F(TavioTimerTest, StopAndResetStoreWithoutSaving) {
    timer->StartTimer();
    Step(1, 7);
    const int saves = store->SaveCount();
    timer->StopTimer();
    EXPECT_EQ(Stored(), 7);
    Step(1, 3);
    EXPECT_EQ(timer->SecondsPast(), 7);
    timer->ResetTimer();
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(store->SaveCount(), saves);
    timer->StartTimer();
    EXPECT_EQ(timer->SecondsPast(), 0);
}

TEST_F(TavioTimerTest, PauseRules) {
    timer->StartTimer();
    Step(1, 3);
    timer->SetIsPaused(true);
    EXPECT_TRUE(timer->IsPaused());
    EXPECT_EQ(Stored(), 3);  // pausing stores the count
    // Neither these three frames nor the first one after the pause may count, so the total is
    // still 3 after four more seconds.
    Step(1, 3);
    timer->SetIsPaused(false);
    Step(1);
    EXPECT_EQ(timer->SecondsPast(), 3);  // the first frame after the pause is skipped
    Step(1);
    EXPECT_EQ(timer->SecondsPast(), 4);

    runtime->Pause(true);  // to the background: nothing counted, nothing stored
    EXPECT_TRUE(timer->IsPaused());
    Step(1, 3);
    EXPECT_EQ(timer->SecondsPast(), 4);
    // The count is 4, but the store still holds the 3 written by SetIsPaused.
    EXPECT_EQ(Stored(), 3);
    runtime->Pause(false);
    Step(1);
    EXPECT_EQ(timer->SecondsPast(), 5);  // no frame skipped after a system pause
}

// The start fails while reading the saved count, before counting begins, so the frames after it
// leave the count at 0.
TEST_F(TavioTimerTest, DamagedSavedValueFailsTheStart) {
    platform::SettingsStore::Current().SetString(PlayerPrefsExtensions::StoredKey(KEY), "not sealed!");
    EXPECT_ANY_THROW(timer->StartTimer());
    Step(1, 3);
    EXPECT_EQ(timer->SecondsPast(), 0);
}

}  // namespace
