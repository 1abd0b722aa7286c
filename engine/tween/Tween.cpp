/*
 * Runs a tween along a timeline made of one delay and then its loops. Advance moves the position
 * by the time passed, and Goto turns that position into a loop index and a fraction, has the
 * subclass render them and then fires the callbacks. Complete jumps to the end, and Kill ends the
 * tween and tells those waiting through `onEnd`. Any callback may kill the tween, so `active` is
 * checked again after callbacks before work goes on. The Tween handle writes its settings straight
 * into the shared core, so copies of a handle change the same tween.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Log.h"

namespace engine {
namespace {

// A throwing callback is logged; the tween and the others go on.
void Call(const std::function<void()>& action) {
    if (!action) return;
    try {
        action();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

}  // namespace

// Copies the defaults at creation; changing them later leaves existing tweens as they are.
TweenCore::TweenCore()
    : ease(Tweens::defaultEase), overshoot(Tweens::defaultOvershoot), period(Tweens::defaultPeriod) {}

// The delay counts once, not per loop: delay 1, duration 2 and 3 loops make 7 seconds.
double TweenCore::TimelineLength() const {
    if (Endless()) return std::numeric_limits<double>::infinity();
    return delay + static_cast<double>(duration) * LoopCount();
}

void TweenCore::Goto(double pos, bool silent) {
    if (!active) return;
    // A nested tween just raises the flag and leaves the ending to its sequence.
    if (TargetGone()) {
        lostTarget = true;
        if (!nested) Kill();
        return;
    }
    position = pos;
    if (!started) {
        if (pos < delay) return;
        // Set before Startup and onStart, so a callback that moves the tween again can't start it
        // twice.
        started = true;
        Startup();
        // Checked after Startup so that a duration changed there is covered too.
        if (duration < 0 || !std::isfinite(duration)) duration = 0;
        if (!silent) Call(onStart);
        if (!active) return;
    }
    double t = std::max(0.0, pos - delay);
    int loopIndex = 0;
    double loopTime = 0;
    bool reachedEnd = false;
    if (duration <= 0) {
        // Nothing to run through: every loop ends at once (an endless one after one loop).
        reachedEnd = true;
        loopIndex = LoopCount() - 1;
    } else if (!Endless() && t >= static_cast<double>(duration) * LoopCount()) {
        reachedEnd = true;
        loopIndex = LoopCount() - 1;
        // Stays at the end of the last loop. Dividing instead would give the start of a loop too
        // many: 6 seconds at duration 2 is loop 3, time 0.
        loopTime = duration;
    } else {
        // The cap keeps the index within an int on very long runs. At t = 5 and duration 2 this is
        // loop 2, time 1.
        loopIndex = static_cast<int>(std::min(std::floor(t / duration), 2.0e9));
        loopTime = t - static_cast<double>(loopIndex) * duration;
    }
    bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    double fraction = duration > 0 ? loopTime / duration : 1.0;
    if (backwards) fraction = 1.0 - fraction;
    Render(fraction, loopIndex, silent);
    if (!active || silent) {
        if (silent) {
            // Counts silently passed loops as done, so a later normal update doesn't fire their
            // callbacks.
            _stepsDone = reachedEnd ? loopIndex + 1 : loopIndex;
            completed = reachedEnd;
        }
        return;
    }
    Call(onUpdate);
    if (!active) return;
    int finished = reachedEnd ? loopIndex + 1 : loopIndex;
    if (finished < _stepsDone) {  // rendered back (by an enclosing sequence)
        _stepsDone = finished;
        completed = false;
    }
    // One long step may finish several loops; each gets its callback, though the value was
    // rendered once.
    while (_stepsDone < finished) {
        ++_stepsDone;
        Call(onStepComplete);
        if (!active) return;
    }
    if (reachedEnd && !completed) {
        completed = true;
        Call(onComplete);
    }
}

void TweenCore::Advance(double dt) {
    if (!active || !playing) return;
    Goto(position + dt);
    // Goto leaves a completed tween active, so a sequence can still render it back; a tween
    // running on its own ends here.
    if (active && completed) Kill();
}

void TweenCore::Complete() {
    if (!active) return;
    if (!Endless()) {
        Goto(TimelineLength());
    } else {
        // Render needs the values that Startup reads, so a waiting tween is first brought to the
        // end of its delay.
        if (!started) Goto(delay);
        if (!active) return;
        // The end of the loop under way.
        double t = std::max(0.0, position - delay);
        int loopIndex = duration > 0 ? static_cast<int>(std::min(std::floor(t / duration), 2.0e9)) : 0;
        bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
        Render(backwards ? 0.0 : 1.0, loopIndex, false);
        if (!active) return;
        Call(onUpdate);
        if (!active) return;
        completed = true;
        Call(onComplete);
    }
    Kill();
}

void TweenCore::Kill() {
    if (!active) return;
    active = false;
    playing = false;
    EndCallbacks();
}

void TweenCore::EndCallbacks() {
    // Moved out first, because a callback may add to `onEnd` while the loop runs.
    auto ends = std::move(onEnd);
    onEnd.clear();
    for (auto& f : ends) Call(f);
}

// ---- Tween handle -------------------------------------------------------------------------

#define ZERBIN_TWEEN_SET(stmt)  \
    if (_core) {                \
        TweenCore& c = *_core;  \
        stmt;                   \
    }                           \
    return *this

Tween Tween::SetEase(Ease ease) const {
    // Resets the overshoot and period left by an earlier SetEase. The extra parentheses make the
    // statement a single macro argument despite its commas.
    ZERBIN_TWEEN_SET((c.ease = ease, c.overshoot = Tweens::defaultOvershoot, c.period = Tweens::defaultPeriod));
}
Tween Tween::SetEase(Ease ease, float overshootOrAmplitude) const {
    ZERBIN_TWEEN_SET((c.ease = ease, c.overshoot = overshootOrAmplitude, c.period = Tweens::defaultPeriod));
}
Tween Tween::SetEase(Ease ease, float amplitude, float period) const {
    ZERBIN_TWEEN_SET((c.ease = ease, c.overshoot = amplitude, c.period = period));
}
Tween Tween::SetLoops(int loops, LoopType type) const {
    // Any negative count means endless, and 0 is taken as 1.
    ZERBIN_TWEEN_SET((c.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops), c.loopType = type));
}
Tween Tween::SetDelay(float seconds) const {
    ZERBIN_TWEEN_SET(c.delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0);
}
Tween Tween::SetRelative(bool relative) const { ZERBIN_TWEEN_SET(c.relative = relative); }
Tween Tween::SetSpeedBased(bool speedBased) const { ZERBIN_TWEEN_SET(c.speedBased = speedBased); }
Tween Tween::SetUpdate(bool independentOfTimeScale) const {
    ZERBIN_TWEEN_SET(c.independentUpdate = independentOfTimeScale);
}
Tween Tween::SetTarget(const void* target, std::shared_ptr<LifeToken> life) const {
    ZERBIN_TWEEN_SET((c.target = target, c.life = std::move(life)));
}
Tween Tween::OnStart(std::function<void()> action) const { ZERBIN_TWEEN_SET(c.onStart = std::move(action)); }
Tween Tween::OnUpdate(std::function<void()> action) const { ZERBIN_TWEEN_SET(c.onUpdate = std::move(action)); }
Tween Tween::OnStepComplete(std::function<void()> action) const {
    ZERBIN_TWEEN_SET(c.onStepComplete = std::move(action));
}
Tween Tween::OnComplete(std::function<void()> action) const {
    ZERBIN_TWEEN_SET(c.onComplete = std::move(action));
}

#undef ZERBIN_TWEEN_SET

void Tween::Kill(bool complete) const {
    if (!_core || !_core->active) return;
    // Completing would render once more through the target, so a tween whose target is gone is
    // just killed.
    if (complete && !_core->TargetGone()) _core->Complete();
    else _core->Kill();
}

void Tween::Pause() const {
    if (_core && _core->active) _core->playing = false;
}

void Tween::Play() const {
    if (_core && _core->active) _core->playing = true;
}

Task<void> Tween::AsTask() const {
    // A finished or empty handle gives a completed task. Otherwise the task ends through `onEnd`,
    // thus also when the tween is killed early.
    if (!IsActive()) return Task<void>::CompletedTask();
    TaskCompletionSource<void> done;
    _core->onEnd.push_back([done]() mutable { done.TrySetResult(); });
    return done.GetTask();
}

RoutineWait Tween::WaitForCompletion() const {
    // The copy keeps the core alive while the routine waits, even if all handles are dropped.
    std::shared_ptr<TweenCore> core = _core;
    return WaitUntil([core] { return !core || !core->active || core->completed; });
}

}  // namespace engine
