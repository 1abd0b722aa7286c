/*
 * Starts, suspends and stops coroutine routines. StartCoroutine runs the first step inside the
 * call; each RoutineWait then records in the shared RoutineState what it waits for and where to
 * resume. Nested routines share the state of their root, so one entry in the runtime list covers
 * the whole chain. Stopping only sets a flag on that state.
 */
#include "engine/Routine.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/detail/RuntimeState.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The handle owns its coroutine frame, so the old one must be destroyed before it is
        // overwritten.
        if (_h) _h.destroy();
        _h = o._h;
        o._h = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (_h) _h.destroy();
}

// Logs without rethrowing, so the coroutine goes on to its final suspend point instead of throwing
// into whoever resumed it.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Exception("unknown exception in a routine");
    }
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    // A nested routine hands control straight back to its parent; only the root, which has no
    // parent, marks the state done.
    if (h.promise().parent) return h.promise().parent;
    if (RoutineState* s = h.promise().state) s->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    _h.promise().parent = parent;
    _h.promise().state = parent.promise().state;
    return _h;  // run the nested routine's first step now
}

void RoutineWait::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineState* s = h.promise().state;
    if (!s) return;  // awaited outside a started routine: never resumes
    s->waiting = true;
    // This is the innermost suspended coroutine, not necessarily the root, so resuming continues
    // inside the nested routine.
    s->resumePoint = h;
    s->kind = kind;
    s->condition = std::move(condition);
    // These counters record when the wait began, so a later pass can be told from the one in
    // progress.
    s->registeredFrame = Time::frameCount;
    auto& rt = RuntimeState::Get();
    s->registeredFixed = rt.fixedStepIndex;
    s->registeredEndPass = rt.endOfFramePass;
    if (kind == WaitKind::GameSeconds) s->due = Time::time + seconds;
    if (kind == WaitKind::RealSeconds) s->due = Time::realtimeSinceStartup + seconds;
}

// An expired state counts as finished.
bool RoutineHandle::Running() const {
    auto s = _state.lock();
    return s && !s->done && !s->stopped;
}

namespace {
void Resume(RoutineState& s, std::coroutine_handle<> point) {
    s.running = true;
    s.waiting = false;
    point.resume();
    s.running = false;
}
}  // namespace

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!routine.Valid()) return {};
    if (!Alive() || !_gameObject || !_gameObject->ActiveInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" +
                   (_gameObject ? _gameObject->Name() : std::string()) + "' is inactive!");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->host = Ref<Component>(this);
    state->hostRaw = this;
    state->root = routine.Release();
    // Must be set before the first step, because a wait reached without a state never resumes.
    state->root.promise().state = state.get();
    auto& rt = RuntimeState::Get();
    rt.routines.push_back(state);
    Resume(*state, state->root);
    return RoutineHandle(state);
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    // A handle from another component is ignored.
    if (auto s = handle.State(); s && s->hostRaw == this) s->stopped = true;
}

void Component::StopAllCoroutines() {
    for (auto& s : RuntimeState::Get().routines)
        if (s->hostRaw == this) s->stopped = true;
}

}  // namespace engine
