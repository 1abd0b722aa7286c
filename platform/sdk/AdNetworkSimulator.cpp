/*
 * Keeps a queue of delayed callbacks and a log of SDK calls in one mutex-guarded state. Schedule
 * fills the queue. RunDue, hooked into the input phase, takes out what has come due and runs it
 * only after the lock is released, on the calling thread or on a short-lived worker that it joins.
 * Installing the system clears the state first, so nothing queued earlier carries over.
 */
#include "platform/sdk/AdNetworkSimulator.h"

#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

namespace platform {
namespace {

struct Pending {
    std::int64_t dueMicros;
    std::uint64_t sequence;
    AdCallbackThread thread;
    std::function<void()> callback;
};

struct State {
    std::vector<Pending> pending;
    std::vector<AdSdkCall> calls;
    std::uint64_t nextSequence = 0;
};

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

State& Get() {
    static State state;
    return state;
}

// Each worker sets its own copy and takes it along when it ends, so the flag needs no clearing and
// stays false on the main thread.
thread_local bool t_onSdkThread = false;

// An exception leaving a thread's function would end the process, and here it also must not stop
// the callbacks queued behind it.
void RunGuarded(const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    } catch (...) {
        engine::Log::Error("AdNetworkSimulator: a callback threw a non-standard exception");
    }
}

// Runs callbacks on a worker thread and waits for it.
void RunOnSdkThread(const std::vector<std::function<void()>>& callbacks) {
    std::thread worker([&callbacks] {
        t_onSdkThread = true;
        for (const auto& callback : callbacks) RunGuarded(callback);
    });
    worker.join();
}

}  // namespace

void AdNetworkSimulator::Schedule(double seconds, AdCallbackThread thread, std::function<void()> callback) {
    if (seconds < 0) seconds = 0;
    const auto due = engine::Loop::RealMicros() + static_cast<std::int64_t>(seconds * 1e6 + 0.5);
    std::lock_guard lock(Mutex());
    State& s = Get();
    s.pending.push_back(Pending{due, s.nextSequence++, thread, std::move(callback)});
}

bool AdNetworkSimulator::OnSdkThread() { return t_onSdkThread; }

void AdNetworkSimulator::RecordCall(AdNetwork network, std::string name) {
    std::lock_guard lock(Mutex());
    Get().calls.push_back(AdSdkCall{network, std::move(name), engine::Time::realtimeSinceStartup});
}

std::vector<AdSdkCall> AdNetworkSimulator::Calls(AdNetwork network, const std::string& name) {
    std::lock_guard lock(Mutex());
    std::vector<AdSdkCall> out;
    for (const AdSdkCall& c : Get().calls)
        if (c.network == network && (name.empty() || c.name == name)) out.push_back(c);
    return out;
}

int AdNetworkSimulator::PendingCallbacks() {
    std::lock_guard lock(Mutex());
    return static_cast<int>(Get().pending.size());
}

void AdNetworkSimulator::RunDue() {
    const std::int64_t now = engine::Loop::RealMicros();
    std::vector<Pending> due;
    {
        // The mutex is not recursive, so this scope ends before any callback runs; a callback that
        // calls Schedule or RecordCall would otherwise deadlock. What it schedules waits for the
        // next RunDue, even at 0 seconds.
        std::lock_guard lock(Mutex());
        auto& pending = Get().pending;
        std::vector<Pending> later;
        for (Pending& p : pending) (p.dueMicros <= now ? due : later).push_back(std::move(p));
        pending = std::move(later);
    }
    // `pending` is kept in scheduling order, so `due` is too. Consecutive SDK-thread callbacks
    // share one worker run.
    std::vector<std::function<void()>> batch;
    for (Pending& p : due) {
        if (p.thread == AdCallbackThread::Sdk) {
            batch.push_back(std::move(p.callback));
            continue;
        }
        // Flushing the batch before a main-thread callback keeps the overall order: Sdk A, Sdk B,
        // Main C, Sdk D becomes a worker for A and B, then C, then a second worker for D.
        if (!batch.empty()) RunOnSdkThread(std::exchange(batch, {}));
        RunGuarded(p.callback);
    }
    if (!batch.empty()) RunOnSdkThread(batch);
}

void AdNetworkSimulator::Reset() {
    std::lock_guard lock(Mutex());
    Get() = State{};
}

}  // namespace platform

namespace {

void InstallAdNetworks() {
    platform::AdNetworkSimulator::Reset();
    platform::AdNetworks::Reset();
    engine::Loop::AddHook(engine::Phase::Input, [] { platform::AdNetworkSimulator::RunDue(); });
}

}  // namespace

ZERBIN_ENGINE_SYSTEM(AdNetworkSimulator, InstallAdNetworks, [] { platform::AdNetworkSimulator::Reset(); })
