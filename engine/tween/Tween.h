#pragma once
// Tweens: values animated over time, advanced once per frame in the tween phase of the loop.
//
//   engine::DOMove(t, {2, 0, 0}, 1).SetEase(engine::Ease::Linear).OnComplete([] { ... });
//
// A tween starts when it is created and is first advanced in the tween phase of the same frame
// (one created later in the frame, or by a tween callback, in the next frame). It reads its
// start value when it starts moving, after its delay. Game-time tweens advance by
// Time::deltaTime and stand still at time scale 0; SetUpdate(true) makes one follow real time.
// When it ends it is killed; its handle then answers IsActive() false. A tween whose target
// (the transform, renderer or label it animates) is destroyed stops silently: no callbacks.
//
// Settings (SetEase, SetLoops, SetDelay, SetRelative, SetSpeedBased, SetUpdate) are read when
// the tween starts moving; set them in the statement that creates it.
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // odd loops run back to the start value
    Incremental,  // each loop adds the whole change again
};

// The shared state of one tween. Subclasses give the start-up and the rendering; the base owns
// the timeline (delay, loops, callbacks).
class TweenCore {
public:
    TweenCore();
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // State.
    bool active = true;
    bool playing = true;
    bool started = false;    // start values read
    bool completed = false;  // the end of the last loop was reached
    bool nested = false;     // owned by a sequence
    bool lostTarget = false;
    double position = 0;     // on its own timeline, delay included

    // Settings.
    float duration = 0;  // seconds of one loop; units per second while speedBased
    float delay = 0;
    int loops = 1;       // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease;
    float overshoot;
    float period;
    bool relative = false;
    bool speedBased = false;
    bool independentUpdate = false;  // real time instead of game time
    const void* target = nullptr;
    std::shared_ptr<LifeToken> life;  // the target's; null: no target to outlive
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;
    std::vector<std::function<void()>> onEnd;  // run once when the tween ends for any reason

    bool Endless() const { return loops < 0; }
    int LoopCount() const { return loops < 0 ? 1 : (loops < 1 ? 1 : loops); }
    bool TargetGone() const { return life && !life->alive; }
    // Length of delay plus all loops (infinite when endless).
    double TimelineLength() const;

    // Renders the tween at `pos` on its timeline. Callbacks fire unless `silent`.
    void Goto(double pos, bool silent = false);
    // Advances a top-level tween by `dt` seconds; kills it when it has completed.
    void Advance(double dt);
    // Goes to the end (an endless tween: the end of its current loop), runs OnComplete, kills.
    void Complete();
    // Ends the tween without callbacks.
    virtual void Kill();

protected:
    // Reads start values; may set `duration` (speed-based tweens).
    virtual void Startup() {}
    // Draws the tween at `fraction` (0..1, yoyo already applied) of loop `loopIndex`.
    virtual void Render(double fraction, int loopIndex, bool silent) = 0;
    float Eased(double fraction) const { return EaseValue(ease, static_cast<float>(fraction), overshoot, period); }
    // The change of an incremental tween is added once per finished loop.
    int Increments(int loopIndex) const { return loopType == LoopType::Incremental ? loopIndex : 0; }

private:
    int _stepsDone = 0;  // loops whose step callback has run
    void EndCallbacks();
    friend class SequenceCore;
};

// Adds a new top-level tween to the running set.
void RegisterTween(const std::shared_ptr<TweenCore>& core);

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}

    Tween SetEase(Ease ease) const;
    // Back: overshoot; Elastic: amplitude.
    Tween SetEase(Ease ease, float overshootOrAmplitude) const;
    Tween SetEase(Ease ease, float amplitude, float period) const;
    // loops: the number of loops (0 counts as 1), or -1 for endless.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween SetDelay(float seconds) const;
    // The end value is added to the start value.
    Tween SetRelative(bool relative = true) const;
    // The duration argument is a speed in units (or degrees) per second.
    Tween SetSpeedBased(bool speedBased = true) const;
    // true: follows real time, independent of the time scale.
    Tween SetUpdate(bool independentOfTimeScale) const;
    // What KillTweensOf and IsTweening know this tween by; with `life`, the tween stops silently
    // once that object is destroyed.
    Tween SetTarget(const void* target, std::shared_ptr<LifeToken> life = nullptr) const;
    template <class T>
        requires requires(T& t) { t.Token(); }
    Tween SetTarget(T& target) const {
        return SetTarget(static_cast<const void*>(&target), target.Token());
    }

    Tween OnStart(std::function<void()> action) const;
    Tween OnUpdate(std::function<void()> action) const;
    // After each loop (also the last).
    Tween OnStepComplete(std::function<void()> action) const;
    Tween OnComplete(std::function<void()> action) const;

    // Ends the tween; with `complete` it first goes to its end and runs OnComplete.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }
    void Pause() const;
    void Play() const;

    bool IsActive() const { return _core && _core->active; }
    bool IsPlaying() const { return IsActive() && _core->playing; }
    bool IsComplete() const { return _core && _core->completed; }
    // Seconds of one loop (after a speed-based tween has started: the computed time).
    float Duration() const { return _core ? _core->duration : 0; }

    // A task that completes when the tween ends, completed or killed.
    Task<void> AsTask() const;
    // For routines: co_await tween.WaitForCompletion() waits until the tween ends.
    RoutineWait WaitForCompletion() const;

    const std::shared_ptr<TweenCore>& Core() const { return _core; }

protected:
    std::shared_ptr<TweenCore> _core;
};

class Sequence;

// Library-wide settings and operations.
struct Tweens {
    // The ease of tweens that name none. Sequences ease linearly unless told otherwise.
    static inline Ease defaultEase = Ease::OutQuad;
    static inline float defaultOvershoot = DEFAULT_EASE_OVERSHOOT;
    static inline float defaultPeriod = 0;

    // A new empty sequence.
    static engine::Sequence Sequence();
    // Kills every running tween; returns how many.
    static int KillAll(bool complete = false);
    // Running top-level tweens (sequences count once).
    static int ActiveCount();
};

// Kills every top-level tween whose target is `target` (with `complete`: completing each
// first); returns how many.
int KillTweensOf(const void* target, bool complete = false);
// Whether a top-level tween with this target is running.
bool IsTweening(const void* target);

template <class T>
    requires(!std::is_pointer_v<T>)
int KillTweensOf(const T& target, bool complete = false) {
    return KillTweensOf(static_cast<const void*>(&target), complete);
}
template <class T>
    requires(!std::is_pointer_v<T>)
bool IsTweening(const T& target) {
    return IsTweening(static_cast<const void*>(&target));
}

}  // namespace engine
