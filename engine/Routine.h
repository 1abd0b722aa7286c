#pragma once
// Routines: resumable procedures on a host component, written as C++20 coroutines returning
// Routine. A routine does nothing until started (Component::StartCoroutine); its first step
// runs inside that call. It then waits for what it co_awaits:
//   co_await NextFrame();             the next frame, after Update (a `yield return null`)
//   co_await WaitForFixedUpdate();    the next fixed step, after its physics events
//   co_await WaitForEndOfFrame();     the end of this frame
//   co_await WaitForSeconds(s);       s seconds of game time (stands still at time scale 0);
//                                     at least one frame, so 0 ends in the next frame
//   co_await WaitForSecondsRealtime(s);  s seconds of real time
//   co_await WaitUntil(cond);         checked once per frame after Update
//   co_await OtherRoutine();          a nested routine, run to its end
// It stops when it returns, when stopped, or when its host is destroyed or deactivated.
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/Ref.h"

namespace engine {

class Component;
struct RoutineState;

enum class WaitKind { Frame, FixedStep, EndOfFrame, GameSeconds, RealSeconds, Until };

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;             // shared by the whole nested chain
        std::coroutine_handle<> parent = nullptr;  // resumed when this routine ends

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(o._h) { o._h = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(_h); }
    Handle Release() {
        Handle h = _h;
        _h = nullptr;
        return h;
    }

    // Awaiting a routine from another routine runs it nested.
    bool await_ready() const noexcept { return !_h || _h.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle _h = nullptr;
};

// Handle of a started routine; answers whether it still runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : _state(std::move(s)) {}
    bool Running() const;
    explicit operator bool() const { return Running(); }
    std::shared_ptr<RoutineState> State() const { return _state.lock(); }

private:
    std::weak_ptr<RoutineState> _state;
};

struct RoutineWait {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

inline RoutineWait NextFrame() { return {WaitKind::Frame, 0, {}}; }
inline RoutineWait WaitForFixedUpdate() { return {WaitKind::FixedStep, 0, {}}; }
inline RoutineWait WaitForEndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
inline RoutineWait WaitForSeconds(double s) { return {WaitKind::GameSeconds, s, {}}; }
inline RoutineWait WaitForSecondsRealtime(double s) { return {WaitKind::RealSeconds, s, {}}; }
inline RoutineWait WaitUntil(std::function<bool()> c) { return {WaitKind::Until, 0, std::move(c)}; }
inline RoutineWait WaitWhile(std::function<bool()> c) {
    return {WaitKind::Until, 0, [c = std::move(c)] { return !c(); }};
}

}  // namespace engine
