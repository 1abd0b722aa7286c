/*
 * Adds up unscaled frame time and turns it into whole seconds, which go through the sealed
 * settings entry. StartTimer loads the count that Update then raises, and the other controls work
 * on flags that Update reads at the start of each frame.
 */
#include "foundation/timer/TavioTimer.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "foundation/storage/PlayerPrefsExtensions.h"
#include "platform/SettingsStore.h"

using Tavio::TavioLibs::Utils::PlayerPrefsExtensions;

ZERBIN_REGISTER_COMPONENT(TavioTimer)

TavioTimer* TavioTimer::Instance() {
    if (!instance) {
        engine::GameObject* object = engine::SceneManager::ActiveScene().CreateObject("TavioTimer");
        instance = object->AddComponent<TavioTimer>();
    }
    return instance.Get();
}

void TavioTimer::Awake() { engine::DontDestroyOnLoad(&GameObject()); }

void TavioTimer::StartTimer() {
    // Read before the flags change, so that a read that throws leaves the timer's state untouched.
    _secondsPast = PlayerPrefsExtensions::GetFromPlayerPrefs<int>(TIMER_SAVE_KEY, 0);
    isStarted = true;
    isPaused = false;
}

void TavioTimer::StopTimer() {
    isStarted = false;
    Store();
}

void TavioTimer::ResetTimer() {
    isStarted = false;
    isPaused = false;
    fraction = 0;
    _secondsPast = 0;
    Store();
}

void TavioTimer::SetIsPaused(bool paused) {
    isPaused = paused;
    if (paused) {
        justUnpaused = true;
        Store();
    }
}

void TavioTimer::OnApplicationPause(bool paused) { isPaused = paused; }

void TavioTimer::Update() {
    if (!isStarted || isPaused) return;
    if (justUnpaused) {
        justUnpaused = false;
        return;
    }
    fraction += engine::Time::unscaledDeltaTime;
    // The part below one second is carried over: 0.75 and a frame of 0.5 make 1.25, which counts
    // one second and leaves 0.25.
    if (fraction < 1) return;
    // One second per frame at most; a larger remainder is counted in the following frames.
    _secondsPast += 1;
    fraction -= 1;
    // Tested before 5, since every multiple of 60 is also a multiple of 5.
    if (_secondsPast % 60 == 0) {
        Store();
        platform::SettingsStore::Current().Save();
    } else if (_secondsPast % 5 == 0) {
        Store();
    }
}

void TavioTimer::Store() const { PlayerPrefsExtensions::SetToPlayerPrefs(_secondsPast, TIMER_SAVE_KEY); }
