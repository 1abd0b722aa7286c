#include "engine/Task.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "engine/detail/RuntimeState.h"

namespace engine {

void MainThread::Post(std::function<void()> action) {
    auto& rt = RuntimeState::Get();
    std::lock_guard lock(rt.postedMutex);
    rt.posted.push_back(std::move(action));
}

void ScheduleResume(std::coroutine_handle<> h, std::shared_ptr<TaskCore> core) {
    auto& rt = RuntimeState::Get();
    rt.timers.push_back(TimerEntry{rt.realMicros + 1, ++rt.timerOrder, h, std::move(core), nullptr});
}

void TrackTaskFrame(const std::shared_ptr<TaskCore>& task) {
    if (!RuntimeAlive()) return;
    auto& tracked = RuntimeState::Get().trackedTasks;
    // Forget finished tasks now and then so the list stays as long as the live ones.
    if (tracked.size() >= 256 && (tracked.size() & (tracked.size() - 1)) == 0)
        std::erase_if(tracked, [](const std::weak_ptr<TaskCore>& w) {
            auto t = w.lock();
            return !t || !t->frame;
        });
    tracked.push_back(task);
}

void TaskCore::Complete() {
    auto finish = [this] {
        done = true;
        if (error && !observed) LogTaskException(error);
        if (continuation && alive) {
            auto next = std::exchange(continuation, nullptr);
            ScheduleResume(next, std::move(continuationCore));
        }
    };
    if (Loop::IsMainThread()) {
        finish();
    } else {
        // Completed from another thread: the bookkeeping happens on the main thread. The
        // core is kept alive by the posted action.
        MainThread::Post([self = shared_from_this(), finish] { finish(); });
    }
}

void LogTaskException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        // A cancelled timeline that nobody awaits ends quietly.
    } catch (const std::exception& e) {
        Log::Exception(std::string("Unhandled exception in a task: ") + e.what());
    } catch (...) {
        Log::Exception("Unhandled exception in a task");
    }
}

void DelayAwaiter::Register(std::coroutine_handle<> h, std::shared_ptr<TaskCore> core) {
    auto& rt = RuntimeState::Get();
    std::int64_t micros = milliseconds > 0 ? static_cast<std::int64_t>(milliseconds * 1000.0 + 0.5) : 0;
    std::int64_t due = rt.realMicros + std::max<std::int64_t>(micros, 1);
    auto fired = std::make_shared<bool>(false);
    rt.timers.push_back(TimerEntry{due, ++rt.timerOrder, h, core, fired});
    if (token.CanBeCanceled()) {
        auto flag = cancelled;
        token.Register([h, core, fired, flag] {
            if (*fired) return;
            *flag = true;
            // Cancelled: resume in a later frame so that the awaiter sees the exception.
            auto& state = RuntimeState::Get();
            for (auto& t : state.timers)
                if (t.fired == fired) t.dueMicros = state.realMicros + 1;
        });
    }
}

namespace {
// Watches game time for one suspended coroutine, a main-loop turn at a time, and resumes it
// once `due` is reached or its token is cancelled; a dropped task is never resumed.
Task<> WatchGameTime(double due, std::coroutine_handle<> h, std::shared_ptr<TaskCore> core, CancellationToken token) {
    do {
        co_await Yield();
        if (core && !core->alive) co_return;
    } while (Time::time < due - 1e-9 && !token.IsCancellationRequested());
    h.resume();
}
}  // namespace

void GameTimeAwaiter::Register(std::coroutine_handle<> h, std::shared_ptr<TaskCore> core) {
    WatchGameTime(Time::time + std::max(seconds, 0.0), h, std::move(core), token);
}

void CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return;
    if (_state->cancelled) {
        callback();
        return;
    }
    _state->callbacks.push_back(std::move(callback));
}

void CancellationTokenSource::Cancel() {
    if (_state->cancelled) return;
    _state->cancelled = true;
    auto callbacks = std::move(_state->callbacks);
    _state->callbacks.clear();
    for (auto& cb : callbacks) cb();
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace engine
