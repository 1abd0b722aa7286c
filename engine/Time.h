#pragma once
// The engine's two clocks. Game time is scaled by timeScale and stands still at 0; real time is
// unscaled. Headless, real time advances by exactly one frame length per frame.

namespace engine {

struct Time {
    // Scale of game time (0 pauses it). Negative values count as 0.
    static inline float timeScale = 1.0f;
    // Seconds of game time since start, and the game-time length of the last frame.
    static inline double time = 0;
    static inline float deltaTime = 0;
    // Seconds of real time since start, and the real length of the last frame.
    static inline double unscaledTime = 0;
    static inline double realtimeSinceStartup = 0;
    static inline float unscaledDeltaTime = 0;
    // Length of a fixed physics step, and game time at the current fixed step.
    static inline float fixedDeltaTime = 0.02f;
    static inline double fixedTime = 0;
    // Frames begun since start (1 during the first frame).
    static inline int frameCount = 0;
    // Frame rate the application asks for (recorded only; the loop sets its own pace).
    static inline int targetFrameRate = -1;
    // True while fixed-step callbacks and physics events run.
    static inline bool inFixedTimeStep = false;

    static float EffectiveScale() { return timeScale > 0 ? timeScale : 0.0f; }
    static void Reset() {
        timeScale = 1.0f;
        time = 0;
        deltaTime = 0;
        unscaledTime = 0;
        realtimeSinceStartup = 0;
        unscaledDeltaTime = 0;
        fixedDeltaTime = 0.02f;
        fixedTime = 0;
        frameCount = 0;
        targetFrameRate = -1;
        inFixedTimeStep = false;
    }
};

}  // namespace engine
