#pragma once
// Counts the whole seconds of real time the game has run in the foreground, over every run, and
// keeps the count in the saved state (sealed, under "TavioTimer.SecondsPast"). The count is
// stored at every multiple of 5 seconds and the store is saved at every multiple of 60.
#include "engine/Component.h"
#include "engine/Ref.h"

class TavioTimer : public engine::Component {
    ZERBIN_COMPONENT(TavioTimer)
public:
    // The shared counter, made on first use as an object "TavioTimer" that survives scene loads.
    static TavioTimer* Instance();

    int SecondsPast() const { return _secondsPast; }

    // Counting from the saved count (0 when absent). A saved value that does not open throws,
    // and the counter stays as it was.
    void StartTimer();
    // Stops counting and stores the count; the store is not saved.
    void StopTimer();
    // Stops counting and stores 0; the store is not saved.
    void ResetTimer();

    bool IsPaused() const { return isPaused; }
    // Pausing stores the count (unsaved); the first frame after the pause ends is not counted.
    void SetIsPaused(bool paused);

    void Awake() override;
    void Update() override;
    // Going to the background pauses counting, coming back resumes it; nothing is stored.
    void OnApplicationPause(bool paused) override;

private:
    void Store() const;

    int _secondsPast = 0;
    float fraction = 0;
    bool isStarted = false;
    bool isPaused = false;
    bool justUnpaused = false;

    static inline engine::Ref<TavioTimer> instance;
    static constexpr const char* TIMER_SAVE_KEY = "TavioTimer.SecondsPast";
};
