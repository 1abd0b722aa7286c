#pragma once
// Tasks: awaitable timelines written as C++20 coroutines returning Task or Task<T>. A task
// starts at once and runs until its first wait; it may be awaited, or left to run on its own
// (an exception that escapes a task nobody awaits is logged with its message).
//   co_await Wait(700ms, RealTime [, token]);   a wait in real time (keeps running while the
//                                   time scale is 0); a negative wait waits 0
//   co_await Wait(1.5s, GameTime [, token]);    a wait in game time (stands still while the
//                                   time scale is 0)
//   co_await Delay(ms [, token]);   the real-time wait in milliseconds as a number
// Waits continue on the main thread in a later frame.
//   co_await Yield();               one turn of the main loop
//   co_await otherTask;             its end (its exception is rethrown here)
// A task that is a member coroutine of a component is owned by that component: when the
// component is destroyed the task is dropped and never resumes. Free functions and lambdas
// make unowned tasks, which outlive scenes.
#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Component;

class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

// Shared bookkeeping of one task.
struct TaskCore : std::enable_shared_from_this<TaskCore> {
    bool alive = true;                     // false once dropped with its owner
    bool done = false;
    bool hasFrame = false;                 // a coroutine frame exists (not a completion source)
    std::coroutine_handle<> frame;         // the task's own frame while it exists
    std::coroutine_handle<> continuation;  // the awaiting coroutine
    std::shared_ptr<TaskCore> continuationCore;
    std::exception_ptr error;
    bool observed = false;  // someone awaits the result
    void* owner = nullptr;  // the owning component, if any

    void Complete();  // resumes or schedules the continuation
};

// Resumes a coroutine on the main thread in a later frame, unless its task was dropped.
void ScheduleResume(std::coroutine_handle<> h, std::shared_ptr<TaskCore> core);
// Makes `task` owned by `owner` (used by the task promise).
void AdoptTaskFor(Component& owner, const std::shared_ptr<TaskCore>& task);
void LogTaskException(std::exception_ptr error);
// Remembers a task's frame so that the runtime can free frames still suspended at its end.
void TrackTaskFrame(const std::shared_ptr<TaskCore>& task);

struct TaskPromiseBase {
    std::shared_ptr<TaskCore> core = std::make_shared<TaskCore>();

    TaskPromiseBase() = default;
    template <class Self, class... Args>
    explicit TaskPromiseBase(Self& self, Args&&...) {
        if constexpr (std::is_base_of_v<Component, std::remove_cvref_t<Self>>)
            AdoptTaskFor(static_cast<Component&>(self), core);
    }
    ~TaskPromiseBase() { core->frame = nullptr; }

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            std::shared_ptr<TaskCore> core = h.promise().core;
            h.destroy();
            core->done = true;
            if (core->error && !core->observed) LogTaskException(core->error);
            if (core->continuation && core->alive) {
                auto next = std::exchange(core->continuation, nullptr);
                auto nextCore = std::move(core->continuationCore);
                if (!nextCore || nextCore->alive) return next;
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { core->error = std::current_exception(); }
};

template <class T>
struct TaskResultCore : TaskCore {
    std::optional<T> value;
};

template <class T = void>
class Task;

namespace detail {
template <class T>
struct TaskAwaiterBase {
    std::shared_ptr<TaskCore> core;
    bool await_ready() const noexcept { return !core || core->done; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) noexcept {
        core->observed = true;
        core->continuation = h;
        if constexpr (std::is_base_of_v<TaskPromiseBase, P>) core->continuationCore = h.promise().core;
    }
    void Rethrow() const {
        if (core && core->error) std::rethrow_exception(core->error);
    }
};
}  // namespace detail

template <class T>
class Task {
public:
    struct promise_type : TaskPromiseBase {
        promise_type() { core = std::make_shared<TaskResultCore<T>>(); }
        template <class Self, class... Args>
        explicit promise_type(Self& self, Args&&... args) {
            core = std::make_shared<TaskResultCore<T>>();
            if constexpr (std::is_base_of_v<Component, std::remove_cvref_t<Self>>)
                AdoptTaskFor(static_cast<Component&>(self), core);
            (void)sizeof...(args);
        }
        Task get_return_object() {
            core->hasFrame = true;
            core->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            TrackTaskFrame(core);
            return Task(core);
        }
        template <class U>
        void return_value(U&& v) {
            static_cast<TaskResultCore<T>&>(*core).value.emplace(std::forward<U>(v));
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<TaskCore> core) : _core(std::move(core)) {}

    bool IsCompleted() const { return _core && _core->done; }
    bool IsFaulted() const { return _core && _core->done && _core->error; }
    const std::shared_ptr<TaskCore>& Core() const { return _core; }
    // The result of a completed task (rethrows its exception).
    T Result() const {
        if (_core->error) std::rethrow_exception(_core->error);
        return *static_cast<TaskResultCore<T>&>(*_core).value;
    }

    auto operator co_await() const noexcept {
        struct Awaiter : detail::TaskAwaiterBase<T> {
            T await_resume() {
                this->Rethrow();
                return std::move(*static_cast<TaskResultCore<T>&>(*this->core).value);
            }
        };
        return Awaiter{{_core}};
    }

private:
    std::shared_ptr<TaskCore> _core;
};

template <>
class Task<void> {
public:
    struct promise_type : TaskPromiseBase {
        using TaskPromiseBase::TaskPromiseBase;
        Task get_return_object() {
            core->hasFrame = true;
            core->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            TrackTaskFrame(core);
            return Task(core);
        }
        void return_void() {}
    };

    Task() = default;
    explicit Task(std::shared_ptr<TaskCore> core) : _core(std::move(core)) {}

    bool IsCompleted() const { return _core && _core->done; }
    bool IsFaulted() const { return _core && _core->done && _core->error; }
    const std::shared_ptr<TaskCore>& Core() const { return _core; }
    void Result() const {
        if (_core && _core->error) std::rethrow_exception(_core->error);
    }
    // A task that has already completed.
    static Task CompletedTask() {
        auto core = std::make_shared<TaskCore>();
        core->done = true;
        return Task(core);
    }

    auto operator co_await() const noexcept {
        struct Awaiter : detail::TaskAwaiterBase<void> {
            void await_resume() { this->Rethrow(); }
        };
        return Awaiter{{_core}};
    }

private:
    std::shared_ptr<TaskCore> _core;
};

// Cancellation: a source cancels its tokens; delays awaited with a token end with
// OperationCanceledException in a later frame once it is cancelled.
struct CancellationState {
    bool cancelled = false;
    std::vector<std::function<void()>> callbacks;
};

class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<CancellationState> s) : _state(std::move(s)) {}
    bool IsCancellationRequested() const { return _state && _state->cancelled; }
    bool CanBeCanceled() const { return static_cast<bool>(_state); }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }
    // Runs `callback` when cancelled (at once if already cancelled).
    void Register(std::function<void()> callback) const;
    static CancellationToken None() { return {}; }

private:
    std::shared_ptr<CancellationState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<CancellationState>()) {}
    void Cancel();
    bool IsCancellationRequested() const { return _state->cancelled; }
    CancellationToken Token() const { return CancellationToken(_state); }
    void Dispose() {}

private:
    std::shared_ptr<CancellationState> _state;
};

// Completion source: a task that completes when told to. Its awaiters continue on the main
// thread in a later frame, whichever thread completes it.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _core(MakeCore()) {}

    Task<T> GetTask() const { return Task<T>(_core); }
    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        if (_core->done) return false;
        static_cast<TaskResultCore<U>&>(*_core).value.emplace(std::move(value));
        _core->Complete();
        return true;
    }
    template <class U = T>
        requires(!std::is_void_v<U>)
    void SetResult(U value) {
        if (!TrySetResult(std::move(value))) throw std::logic_error("The task was already completed.");
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        if (_core->done) return false;
        _core->Complete();
        return true;
    }
    void SetResult()
        requires std::is_void_v<T>
    {
        if (!TrySetResult()) throw std::logic_error("The task was already completed.");
    }
    bool TrySetException(std::exception_ptr error) {
        if (_core->done) return false;
        _core->error = std::move(error);
        _core->Complete();
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }
    bool IsCompleted() const { return _core->done; }

private:
    static std::shared_ptr<TaskCore> MakeCore() {
        if constexpr (std::is_void_v<T>) return std::make_shared<TaskCore>();
        else return std::make_shared<TaskResultCore<T>>();
    }
    std::shared_ptr<TaskCore> _core;
};

struct DelayAwaiter {
    double milliseconds;
    CancellationToken token;
    std::shared_ptr<bool> cancelled = std::make_shared<bool>(false);
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        std::shared_ptr<TaskCore> core;
        if constexpr (std::is_base_of_v<TaskPromiseBase, P>) core = h.promise().core;
        Register(h, std::move(core));
    }
    void await_resume() const {
        if (*cancelled || token.IsCancellationRequested()) throw OperationCanceledException();
    }
    void Register(std::coroutine_handle<> h, std::shared_ptr<TaskCore> core);
};

struct YieldAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        std::shared_ptr<TaskCore> core;
        if constexpr (std::is_base_of_v<TaskPromiseBase, P>) core = h.promise().core;
        ScheduleResume(h, std::move(core));
    }
    void await_resume() const noexcept {}
};

// A real-time delay of `milliseconds` (negative waits 0); throws OperationCanceledException
// when `token` is cancelled before or while it waits.
inline DelayAwaiter Delay(double milliseconds, CancellationToken token = {}) {
    return DelayAwaiter{milliseconds, std::move(token)};
}
inline YieldAwaiter Yield() { return {}; }

// The two time bases a wait names.
struct RealTimeBase {};
struct GameTimeBase {};
inline constexpr RealTimeBase RealTime{};
inline constexpr GameTimeBase GameTime{};

struct GameTimeAwaiter {
    double seconds;
    CancellationToken token;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        std::shared_ptr<TaskCore> core;
        if constexpr (std::is_base_of_v<TaskPromiseBase, P>) core = h.promise().core;
        Register(h, std::move(core));
    }
    void await_resume() const {
        if (token.IsCancellationRequested()) throw OperationCanceledException();
    }
    void Register(std::coroutine_handle<> h, std::shared_ptr<TaskCore> core);
};

template <class Rep, class Period>
DelayAwaiter Wait(std::chrono::duration<Rep, Period> length, RealTimeBase, CancellationToken token = {}) {
    return Delay(std::chrono::duration<double, std::milli>(length).count(), std::move(token));
}
// Resumes in the first frame whose game time has advanced by `length` (at least one frame later).
template <class Rep, class Period>
GameTimeAwaiter Wait(std::chrono::duration<Rep, Period> length, GameTimeBase, CancellationToken token = {}) {
    return GameTimeAwaiter{std::chrono::duration<double>(length).count(), std::move(token)};
}

// Completes when every task has completed (rethrows the first exception).
Task<void> WhenAll(std::vector<Task<void>> tasks);

}  // namespace engine
