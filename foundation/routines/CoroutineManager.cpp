/*
 * Provides timed routines, such as delays, interpolation and repeated actions, and the single
 * scene component meant to host them. Instance creates that host on demand, and Awake removes
 * duplicates. The routines advance by adding up a clock function's readings, one per step, and
 * take the game's delta time when no clock is given. Each tests its optional interrupt condition
 * at its own point, and whether completedAction still runs after an interrupt differs between
 * them.
 */
#include "foundation/routines/CoroutineManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace DoredUvuraz::TavioLibs::Utilities {
namespace {

// An empty condition never interrupts.
bool Interrupted(const Condition& interrupt) { return interrupt && interrupt(); }

}  // namespace

ZERBIN_REGISTER_COMPONENT(CoroutineManager)
ZERBIN_ENGINE_SYSTEM(CoroutineManagerHost, CoroutineManager::ResetForRun, CoroutineManager::ResetForRun)

void CoroutineManager::ResetForRun() {
    s_instance = nullptr;
    s_isQuitting = false;
}

// One wait object, made on first use and shared by the fixed-update interpolations.
engine::RoutineWait& CoroutineManager::s_waitForFixedUpdate() {
    static engine::RoutineWait wait = engine::WaitForFixedUpdate();
    return wait;
}

CoroutineManager* CoroutineManager::Instance() {
    // No new host is made once quitting has begun, so callers must be ready to get none.
    if (!s_instance && !s_isQuitting) {
        engine::GameObject* host = engine::SceneManager::ActiveScene().CreateObject("CoroutineManager");
        CoroutineManager* added = host->AddComponent<CoroutineManager>();
        // Awake makes it the host; the active scene wakes objects as they are made.
        if (!s_instance) s_instance = added;
    }
    return s_instance.Get();
}

void CoroutineManager::Awake() {
    if (s_instance && s_instance.Get() != this) {
        // A second manager removes its whole object, along with other components on it; the first
        // one stays the host.
        engine::Destroy(&GameObject());
        return;
    }
    s_instance = this;
}

void CoroutineManager::OnApplicationQuit() {
    // Only the host may set the flag; a duplicate awaiting destruction is ignored.
    if (s_instance.Get() == this) s_isQuitting = true;
}

// The time is compared only after a frame has passed, so even a duration of 0 takes one frame
// unless interrupted. With duration 0.25 and a clock of 0.1, the sum goes 0.1, 0.2, 0.3 and the
// wait ends after three frames.
engine::Routine CoroutineManager::WaitForSecondsCoroutine(float duration, ClockFunc deltaTimeFunction,
                                                          Condition interruptCondition) {
    const ClockFunc& clock = deltaTimeFunction ? deltaTimeFunction : TimeHelper::DeltaTimeFunc();
    float elapsed = 0 + clock();
    if (Interrupted(interruptCondition)) co_return;
    co_await engine::NextFrame();
    for (;;) {
        if (elapsed >= duration) co_return;
        elapsed += clock();
        if (Interrupted(interruptCondition)) co_return;
        co_await engine::NextFrame();
    }
}

engine::Routine CoroutineManager::RunDelayedCoroutine(float delayInSeconds, Action action,
                                                      Condition interruptCondition, ClockFunc deltaTimeFunction) {
    // An interrupt only cuts the wait short; the action still runs afterwards.
    co_await WaitForSecondsCoroutine(delayInSeconds, std::move(deltaTimeFunction), std::move(interruptCondition));
    if (action) action();
}

engine::Routine CoroutineManager::RunDelayedInFramesCoroutine(Action action, int delayInFrames) {
    // With a count of 0 or less the loop is skipped and the action runs without waiting.
    for (int i = 0; i < delayInFrames; ++i) co_await engine::NextFrame();
    if (action) action();
}

engine::Routine CoroutineManager::WaitForFramesCoroutine(int delayInFrames) {
    for (int i = 0; i < delayInFrames; ++i) co_await engine::NextFrame();
}

engine::Routine CoroutineManager::LerpCoroutine(std::function<void(float)> lerpAction, Action completedAction,
                                                Condition interruptCondition, ClockFunc deltaTimeFunction,
                                                float durationInSeconds, bool useFixedUpdate) {
    if (!lerpAction) {
        engine::Log::Error("LerpCoroutine --> lerpAction cannot be null!");
        co_return;
    }
    // A given clock wins over useFixedUpdate, which then decides just the kind of wait between
    // steps.
    const ClockFunc& clock = deltaTimeFunction ? deltaTimeFunction
                             : useFixedUpdate  ? TimeHelper::FixedDeltaTimeFunc()
                                               : TimeHelper::DeltaTimeFunc();
    float progress = 0;
    // Keeps a zero duration out of the division below. Written as a negation, it also catches NaN;
    // the end value is applied at once.
    if (!(durationInSeconds > 0)) {
        lerpAction(1);
        if (completedAction) completedAction();
        co_return;
    }
    for (;;) {
        // An interrupt leaves the value where it was, without jumping to 1, but still reports
        // completion.
        if (Interrupted(interruptCondition)) {
            if (completedAction) completedAction();
            co_return;
        }
        lerpAction(progress);
        progress += clock() / durationInSeconds;
        if (useFixedUpdate) co_await s_waitForFixedUpdate();
        else co_await engine::NextFrame();
        // Tested after the wait, so the end value comes one step after the last partial one and is
        // exactly 1. With duration 1 and a clock of 0.4, lerpAction gets 0, 0.4, 0.8 and then 1
        // instead of 1.2.
        if (progress >= 1) {
            lerpAction(1);
            if (completedAction) completedAction();
            co_return;
        }
    }
}

// Unlike in LerpCoroutine, an interrupt skips completedAction. The action must be set and runs
// once per frame: duration 0.25 with a clock of 0.1 gives three runs, with completion one frame
// after the last.
engine::Routine CoroutineManager::RunInEveryUpdateForAWhileCoroutine(float duration, Action actionToRepeat,
                                                                     Action completedAction,
                                                                     Condition interruptCondition,
                                                                     ClockFunc deltaTimeFunction) {
    const ClockFunc& clock = deltaTimeFunction ? deltaTimeFunction : TimeHelper::DeltaTimeFunc();
    float elapsed = 0;
    for (;;) {
        elapsed += clock();
        if (Interrupted(interruptCondition)) co_return;
        actionToRepeat();
        co_await engine::NextFrame();
        if (elapsed >= duration) {
            if (completedAction) completedAction();
            co_return;
        }
    }
}

engine::Routine CoroutineManager::RunPeriodicallyForAWhileCoroutine(float duration, float period,
                                                                    Action actionToRepeat, float firstTimeDelay,
                                                                    Action completedAction,
                                                                    Condition interruptCondition,
                                                                    ClockFunc deltaTimeFunction) {
    // A copy rather than a reference, as it is handed to the nested routines and read by the
    // lambda below.
    const ClockFunc clock = deltaTimeFunction ? deltaTimeFunction : TimeHelper::DeltaTimeFunc();
    if (firstTimeDelay > 0) co_await WaitForSecondsCoroutine(firstTimeDelay, clock, interruptCondition);
    float total = 0;
    for (;;) {
        actionToRepeat();
        if (Interrupted(interruptCondition)) co_return;
        // The nested period lives in this frame, so the references it captures outlive it.
        co_await RunInEveryUpdateForAWhileCoroutine(
            period, [&total, &clock] { total += clock(); }, {},
            [&total, duration, &interruptCondition] {
                return total >= duration || Interrupted(interruptCondition);
            },
            clock);
        if (total >= duration) {
            if (completedAction) completedAction();
            co_return;
        }
    }
}

engine::Routine CoroutineManager::RunForeverInEveryUpdateCoroutine(Action actionToRepeat, Action completedAction,
                                                                   Condition interruptCondition) {
    for (;;) {
        // Tested before each run, so a condition that is true from the start means the action
        // never runs. Without a condition the loop has no end of its own, and completedAction is
        // not called.
        if (Interrupted(interruptCondition)) {
            if (completedAction) completedAction();
            co_return;
        }
        actionToRepeat();
        co_await engine::NextFrame();
    }
}

}  // namespace DoredUvuraz::TavioLibs::Utilities
