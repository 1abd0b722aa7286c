#pragma once
// Ready-made routines (wait seconds or frames, run an action after a delay, interpolate from 0
// to 1, repeat an action for a while) and the shared host component that runs routines which
// have no owner of their own. Every builder returns a routine that has not started; start it
// with CoroutineManagerExtensions::StartCoroutine or a component's StartCoroutine. A missing
// clock means TimeHelper::DeltaTimeFunc (game time) unless stated otherwise; an interrupt
// condition, when given, is asked at the points described for each routine.
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "foundation/routines/TimeHelper.h"

namespace DoredUvuraz::TavioLibs::Utilities {

using Action = std::function<void()>;
using Condition = std::function<bool()>;

class CoroutineManager : public engine::Component {
    ZERBIN_COMPONENT(CoroutineManager)
public:
    // The shared host: made on demand as an object named "CoroutineManager" in the active scene
    // (it dies with that scene); nullptr once a host has seen the application quit.
    static CoroutineManager* Instance();

    // Waits until the clock's summed steps reach `duration`. The first step counts the clock
    // once inside the start call; each later step tests the end, then adds the clock, then asks
    // the interrupt. At least one frame passes unless the interrupt holds at once.
    static engine::Routine WaitForSecondsCoroutine(float duration, ClockFunc deltaTimeFunction = {},
                                                   Condition interruptCondition = {});
    // The wait above, then `action`. An interrupt ends the wait early; the action still runs.
    static engine::Routine RunDelayedCoroutine(float delayInSeconds, Action action,
                                               Condition interruptCondition = {},
                                               ClockFunc deltaTimeFunction = {});
    // `delayInFrames` frames (none when 0 or less), then `action`.
    static engine::Routine RunDelayedInFramesCoroutine(Action action, int delayInFrames = 1);
    static engine::Routine WaitForFramesCoroutine(int delayInFrames = 1);
    // Calls `lerpAction` with progress from 0 to exactly 1 over `durationInSeconds` of the
    // clock (default: the fixed-step clock when `useFixedUpdate`, else game time), stepping
    // each fixed step or each frame. An interrupt ends it with `completedAction` but no 1.
    static engine::Routine LerpCoroutine(std::function<void(float)> lerpAction, Action completedAction = {},
                                         Condition interruptCondition = {}, ClockFunc deltaTimeFunction = {},
                                         float durationInSeconds = 1, bool useFixedUpdate = false);
    // `actionToRepeat` every frame until the clock's summed steps reach `duration` (the frame
    // that reaches it included), then `completedAction`. An interrupt ends it without it.
    static engine::Routine RunInEveryUpdateForAWhileCoroutine(float duration, Action actionToRepeat,
                                                              Action completedAction = {},
                                                              Condition interruptCondition = {},
                                                              ClockFunc deltaTimeFunction = {});
    // After `firstTimeDelay` (not counted), `actionToRepeat` once per `period` until `duration`
    // seconds have been counted, then `completedAction`.
    static engine::Routine RunPeriodicallyForAWhileCoroutine(float duration, float period, Action actionToRepeat,
                                                             float firstTimeDelay = 0, Action completedAction = {},
                                                             Condition interruptCondition = {},
                                                             ClockFunc deltaTimeFunction = {});
    // `actionToRepeat` every frame until the interrupt holds, then `completedAction`.
    static engine::Routine RunForeverInEveryUpdateCoroutine(Action actionToRepeat, Action completedAction = {},
                                                            Condition interruptCondition = {});

    void Awake() override;
    void OnApplicationQuit() override;

    // Starts a new run: no host, not quitting (called by the engine for each new run).
    static void ResetForRun();

private:
    static engine::RoutineWait& s_waitForFixedUpdate();

    static inline engine::Ref<CoroutineManager> s_instance;
    static inline bool s_isQuitting = false;
};

}  // namespace DoredUvuraz::TavioLibs::Utilities
