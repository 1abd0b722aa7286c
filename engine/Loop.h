#pragma once
// The frame loop. Each frame, in this order:
//   1. input sampling (Input phase hooks)
//   2. zero or more fixed steps: FixedUpdate, then physics events (Physics hooks), then
//      routines waiting for the fixed step
//   3. pointer and user-interface events (Pointer hooks)
//   4. Start of new components, Update, then routines waiting for the next frame, for seconds
//      or for a condition, then methods invoked by name
//   5. task continuations whose real-time delay has expired, and actions posted to the main
//      thread
//   6. tweens (Tween hooks), LateUpdate, then animators (Animator hooks)
//   7. end-of-frame routines, deferred destruction, pending scene activation
// Headless the clock is virtual: real time advances by exactly the frame length per frame.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

enum class Phase { Input, Physics, Pointer, Tween, Animator, Render };

class Loop {
public:
    // Runs one frame. `realSeconds` overrides the frame length (the window's wall clock).
    static void Step();
    static void Step(double realSeconds);
    static void RunFrames(int frames);
    // Runs frames until `seconds` of real time have passed.
    static void RunFor(double seconds);
    // Runs frames until `condition` holds (checked before each frame) or `maxSeconds` of
    // real time pass; answers whether it held.
    static bool RunUntil(const std::function<bool()>& condition, double maxSeconds);

    static void SetFrameLength(double seconds);
    static double FrameLength();
    // Real time since start in whole microseconds (the clock task delays use).
    static std::int64_t RealMicros();

    // Engine systems plug their per-frame work into a phase. Hooks run in registration order.
    static int AddHook(Phase phase, std::function<void()> hook);
    static void RemoveHook(int id);
    // Called by the engine once per fixed step, after FixedUpdate (physics events).
    static int FixedStepIndex();
    static bool IsMainThread();
};

}  // namespace engine
