/*
 * Drives the engine frame by frame: Loop::Step advances the clocks, then runs starts, hooks, fixed
 * steps, updates, coroutines, invokes, timers and posted actions in a set order, and frees
 * destroyed objects near the end. These passes share the RuntimeState that Runtime creates and
 * deletes. Component passes walk a snapshot of pointers, and objects marked destroyed are kept
 * until DestroyDeferred. Component callbacks go through Guarded, which logs a standard exception
 * and lets the frame go on.
 */
#include "engine/Loop.h"

#include <algorithm>
#include <cmath>

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/detail/RuntimeState.h"

namespace engine {
namespace {

RuntimeState* g_state = nullptr;

struct SystemEntry {
    std::string name;
    std::function<void()> install;
    std::function<void()> teardown;
};
// Registrations outlive a Runtime, so the next one installs the same systems again.
std::vector<SystemEntry>& Systems() {
    static std::vector<SystemEntry> s;
    return s;
}

void RunHooks(Phase phase) {
    auto& rt = RuntimeState::Get();
    // Index loop: hooks may add hooks.
    for (size_t i = 0; i < rt.hooks.size(); ++i) {
        if (rt.hooks[i].phase != static_cast<int>(phase)) continue;
        // Copied because a hook that adds hooks can reallocate the vector while fn runs.
        auto fn = rt.hooks[i].fn;
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

// Live components of both scenes in scene order, for one callback pass.
std::vector<Component*> Snapshot() {
    // Callbacks can kill or disable components after this list is built, so the passes in Step
    // check both again before a call.
    std::vector<Component*> out;
    auto& rt = RuntimeState::Get();
    auto collect = [&](Scene* scene) {
        if (!scene) return;
        scene->ForEachObject([&](GameObject& o) {
            if (!o.ActiveInHierarchy()) return;
            for (auto& c : o.Components())
                if (c->Alive() && c->Enabled()) out.push_back(c.get());
        });
    };
    collect(rt.activeScene.get());
    collect(rt.persistentScene.get());
    return out;
}

template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

void FlushStarts() {
    auto& rt = RuntimeState::Get();
    while (!rt.pendingStarts.empty()) {
        // The list is taken out before its Starts run, because a Start may create components that
        // queue more; the outer loop picks those up in the same flush.
        auto pending = std::move(rt.pendingStarts);
        rt.pendingStarts.clear();
        for (auto& ref : pending) {
            Component* c = ref.Get();
            // A component disabled before its first frame starts when it is enabled again.
            if (!c || c->HasStarted() || !c->IsActiveAndEnabled()) continue;
            Guarded([&] { c->RunStart(); });
        }
    }
}

bool RoutineReady(const RoutineState& s, WaitKind phaseKind) {
    if (!s.waiting || s.stopped || s.done || s.running) return false;
    auto& rt = RuntimeState::Get();
    switch (s.kind) {
        case WaitKind::Frame:
            // Strictly less, so a routine that begins waiting in frame 10 resumes in frame 11 at
            // the earliest, even if this pass is still going.
            return phaseKind == WaitKind::Frame && s.registeredFrame < Time::frameCount;
        case WaitKind::GameSeconds:
            return phaseKind == WaitKind::Frame && s.registeredFrame < Time::frameCount && Time::time >= s.due;
        case WaitKind::RealSeconds:
            return phaseKind == WaitKind::Frame && s.registeredFrame < Time::frameCount &&
                   Time::realtimeSinceStartup >= s.due - 1e-9;
        case WaitKind::Until:
            return phaseKind == WaitKind::Frame && s.registeredFrame < Time::frameCount;
        case WaitKind::FixedStep:
            // Steps are counted rather than frames, so one frame can resume the same routine once
            // per fixed step.
            return phaseKind == WaitKind::FixedStep && s.registeredFixed < rt.fixedStepIndex;
        case WaitKind::EndOfFrame:
            return phaseKind == WaitKind::EndOfFrame && s.registeredEndPass < rt.endOfFramePass;
    }
    return false;
}

void RunRoutines(WaitKind phaseKind) {
    auto& rt = RuntimeState::Get();
    // The copied shared pointers keep the states alive and leave out routines started during this
    // pass.
    auto snapshot = rt.routines;
    for (auto& s : snapshot) {
        if (!RoutineReady(*s, phaseKind)) continue;
        if (!s->host.Alive()) {
            s->stopped = true;
            continue;
        }
        if (s->kind == WaitKind::Until) {
            bool ok = false;
            Guarded([&] { ok = s->condition(); });
            if (!ok) continue;
        }
        s->running = true;
        // Cleared before the resume, because the coroutine may register its next wait while it
        // runs.
        s->waiting = false;
        s->resumePoint.resume();
        s->running = false;
    }
}

void SweepRoutines() {
    auto& rt = RuntimeState::Get();
    auto& list = rt.routines;
    for (auto& s : list) {
        if ((s->stopped || s->done || !s->host.Alive()) && !s->running && s->root) {
            // Nulled before destroy so that the frame cannot be destroyed twice; the null root
            // then marks the entry for removal below.
            auto root = std::exchange(s->root, nullptr);
            s->stopped = true;
            root.destroy();
        }
    }
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const std::shared_ptr<RoutineState>& s) { return !s->root && !s->running; }),
               list.end());
}

void RunInvokes() {
    auto& rt = RuntimeState::Get();
    for (size_t i = 0; i < rt.invokes.size(); ++i) {
        InvokeEntry& e = rt.invokes[i];
        if (e.cancelled || Time::time < e.due) continue;
        Component* c = e.target.Get();
        if (!c) {
            e.cancelled = true;
            continue;
        }
        // The called method may add invokes and reallocate the vector, so e must not be used after
        // the call: the name is copied and the entry updated first.
        std::string method = e.method;
        // The next due time counts from the last one, so lateness does not add up: due 2.0 with
        // repeat 0.5 becomes 2.5 even when the frame came at 2.1.
        if (e.repeat > 0) e.due += e.repeat;
        else e.cancelled = true;
        bool found = false;
        Guarded([&] { found = CallMethodByName(*c, method); });
        if (!found) Log::Error("Trying to Invoke method: " + std::string(c->TypeName()) + "." + method +
                               " couldn't be called.");
    }
    rt.invokes.erase(std::remove_if(rt.invokes.begin(), rt.invokes.end(),
                                    [](const InvokeEntry& e) { return e.cancelled; }),
                     rt.invokes.end());
}

void RunTimers() {
    auto& rt = RuntimeState::Get();
    // Due timers in due order, then registration order; timers added while running wait for a
    // later frame.
    std::vector<TimerEntry> due;
    // Timers still in the future stay at the front. At 1000000 microseconds, one due at 900000 is
    // taken and one due at 1200000 stays.
    auto it = std::stable_partition(rt.timers.begin(), rt.timers.end(),
                                    [&](const TimerEntry& t) { return t.dueMicros > rt.realMicros; });
    due.assign(std::make_move_iterator(it), std::make_move_iterator(rt.timers.end()));
    rt.timers.erase(it, rt.timers.end());
    std::stable_sort(due.begin(), due.end(), [](const TimerEntry& a, const TimerEntry& b) {
        return a.dueMicros != b.dueMicros ? a.dueMicros < b.dueMicros : a.order < b.order;
    });
    for (auto& t : due) {
        if (t.fired && *t.fired) continue;
        if (t.fired) *t.fired = true;
        if (t.core && !t.core->alive) continue;
        if (!t.handle) continue;
        t.handle.resume();
    }
}

void DrainPosted() {
    auto& rt = RuntimeState::Get();
    for (;;) {
        std::function<void()> action;
        {
            // The lock covers just the queue, so an action can post further actions without
            // deadlock; they run in this same drain.
            std::lock_guard lock(rt.postedMutex);
            if (rt.posted.empty()) break;
            action = std::move(rt.posted.front());
            rt.posted.pop_front();
        }
        Guarded(action);
    }
}

void DestroyDeferred() {
    auto& rt = RuntimeState::Get();
    // Frames of dropped tasks are freed here, where none of them is running.
    auto dropped = std::move(rt.droppedTasks);
    rt.droppedTasks.clear();
    for (auto& t : dropped)
        if (t->frame) std::exchange(t->frame, nullptr).destroy();

    // Destruction callbacks may destroy more, so rounds repeat until both queues stay empty.
    while (!rt.destroyedObjects.empty() || !rt.destroyedComponents.empty()) {
        auto comps = std::move(rt.destroyedComponents);
        rt.destroyedComponents.clear();
        auto objects = std::move(rt.destroyedObjects);
        rt.destroyedObjects.clear();
        for (Component* c : comps) Guarded([&] { c->FinishDestroy(); });
        for (GameObject* o : objects) Guarded([&] { o->FinishDestroy(); });
        // Detach destroyed objects from the hierarchy, then free them.
        for (GameObject* o : objects) {
            Transform& t = o->Transform();
            // A child whose parent is dying too stays attached; detaching matters where the parent
            // survives and would keep a pointer to a freed child.
            if (t.Parent() && t.Parent()->GameObject().Alive()) {
                t.DetachFromParent();
            } else if (!t.Parent()) {
                if (Scene* s = o->GetScene()) s->RemoveRoot(*o);
            }
        }
        // Owners are read before the removals free the components, since c->GameObject() would
        // then follow a dangling pointer.
        std::vector<GameObject*> owners;
        for (Component* c : comps) owners.push_back(&c->GameObject());
        for (GameObject* o : owners)
            if (o->Alive()) o->RemoveDestroyedComponents();
        if (rt.activeScene) rt.activeScene->DeleteDestroyed();
        if (rt.persistentScene) rt.persistentScene->DeleteDestroyed();
    }
}

}  // namespace

RuntimeState& RuntimeState::Get() {
    if (!g_state) {
        static RuntimeState fallback;  // engine used without a Runtime: behave, don't crash
        return fallback;
    }
    return *g_state;
}

bool RuntimeAlive() { return g_state != nullptr; }

void Loop::Step() { Step(RuntimeState::Get().frameSeconds); }

void Loop::Step(double realSeconds) {
    auto& rt = RuntimeState::Get();
    // Real time adds up in whole microseconds, so the running sum gathers no floating-point error:
    // a step of 0.0166667 s adds 16667.
    std::int64_t micros = static_cast<std::int64_t>(std::llround(realSeconds * 1e6));
    rt.realMicros += micros;
    Time::frameCount += 1;
    Time::unscaledDeltaTime = static_cast<float>(realSeconds);
    Time::unscaledTime = rt.realMicros / 1e6;
    Time::realtimeSinceStartup = Time::unscaledTime;
    // Scaled time drives Time::time; at an effective scale of 0 it stands still, so fixed steps
    // and game-time waits pause while real time goes on.
    Time::deltaTime = static_cast<float>(realSeconds * Time::EffectiveScale());
    Time::time += Time::deltaTime;

    FlushStarts();
    // 1. input
    RunHooks(Phase::Input);
    // 2. fixed steps, as many as game time needs
    while (Time::fixedTime + Time::fixedDeltaTime <= Time::time + 1e-9) {
        // With a fixed step of 0.02 and game time going from 0 to 0.05, this runs at 0.02 and
        // 0.04, and the remaining 0.01 carries over to the next frame.
        Time::fixedTime += Time::fixedDeltaTime;
        rt.fixedStepIndex += 1;
        Time::inFixedTimeStep = true;
        for (Component* c : Snapshot())
            if (c->Alive() && c->IsActiveAndEnabled()) Guarded([&] { c->FixedUpdate(); });
        RunHooks(Phase::Physics);
        Time::inFixedTimeStep = false;
        RunRoutines(WaitKind::FixedStep);
    }
    // 3. pointer and UI events
    RunHooks(Phase::Pointer);
    // 4. Update, routines, invokes
    FlushStarts();
    for (Component* c : Snapshot())
        if (c->Alive() && c->IsActiveAndEnabled() && c->HasStarted()) Guarded([&] { c->Update(); });
    RunRoutines(WaitKind::Frame);
    RunInvokes();
    // 5. task continuations and posted actions
    RunTimers();
    DrainPosted();
    // 6. tweens, LateUpdate, animators
    RunHooks(Phase::Tween);
    // Components created during Update or by routines can get their Start before this frame's
    // LateUpdate.
    FlushStarts();
    for (Component* c : Snapshot())
        if (c->Alive() && c->IsActiveAndEnabled() && c->HasStarted()) Guarded([&] { c->LateUpdate(); });
    RunHooks(Phase::Animator);
    RunHooks(Phase::Render);
    // 7. end of frame
    rt.endOfFramePass += 1;
    RunRoutines(WaitKind::EndOfFrame);
    SweepRoutines();
    DestroyDeferred();
    // Loads wait until destroyed objects are gone; the second DestroyDeferred and sweep clear what
    // the loads themselves mark for destruction.
    SceneManager::ProcessPendingLoads();
    DestroyDeferred();
    SweepRoutines();
}

void Loop::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Loop::RunFor(double seconds) {
    auto& rt = RuntimeState::Get();
    // Whole frames are run, so the end may be overshot: 0.05 s with 0.02 s frames takes three. The
    // frame length must round to at least one microsecond.
    std::int64_t end = rt.realMicros + static_cast<std::int64_t>(std::llround(seconds * 1e6));
    while (rt.realMicros < end) Step();
}

bool Loop::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    auto& rt = RuntimeState::Get();
    std::int64_t end = rt.realMicros + static_cast<std::int64_t>(std::llround(maxSeconds * 1e6));
    for (;;) {
        // Tested ahead of the time limit, so a condition already true costs no frame and the last
        // frame's result still counts.
        if (condition()) return true;
        if (rt.realMicros >= end) return false;
        Step();
    }
}

void Loop::SetFrameLength(double seconds) {
    auto& rt = RuntimeState::Get();
    rt.frameSeconds = seconds;
    rt.frameMicros = static_cast<std::int64_t>(std::llround(seconds * 1e6));
}

double Loop::FrameLength() { return RuntimeState::Get().frameSeconds; }
std::int64_t Loop::RealMicros() { return RuntimeState::Get().realMicros; }

int Loop::AddHook(Phase phase, std::function<void()> hook) {
    auto& rt = RuntimeState::Get();
    int id = ++rt.nextHookId;
    rt.hooks.push_back(HookEntry{id, static_cast<int>(phase), std::move(hook)});
    return id;
}

void Loop::RemoveHook(int id) {
    auto& h = RuntimeState::Get().hooks;
    h.erase(std::remove_if(h.begin(), h.end(), [id](const HookEntry& e) { return e.id == id; }), h.end());
}

int Loop::FixedStepIndex() { return RuntimeState::Get().fixedStepIndex; }

bool Loop::IsMainThread() { return std::this_thread::get_id() == RuntimeState::Get().mainThread; }

// ---- Runtime ------------------------------------------------------------------------------

Runtime::Runtime(RuntimeOptions options) {
    if (g_state) throw std::logic_error("only one engine Runtime may exist at a time");
    // Set first, since SetFrameLength writes to the state through RuntimeState::Get, and the
    // systems' install functions may use it too.
    g_state = new RuntimeState();
    Time::Reset();
    Random::InitState(options.seed);
    Loop::SetFrameLength(options.frameSeconds);
    g_state->persistentScene = std::make_unique<Scene>("DontDestroyOnLoad");
    g_state->activeScene = std::make_unique<Scene>("");
    for (auto& s : Systems())
        if (s.install) s.install();
}

Runtime::~Runtime() {
    auto& rt = *g_state;
    // Scenes go first, while the routines and systems their teardown may use still exist.
    if (rt.activeScene) rt.activeScene->UnloadAll();
    if (rt.persistentScene) rt.persistentScene->UnloadAll();
    for (auto& s : rt.routines) {
        if (s->root && !s->running) std::exchange(s->root, nullptr).destroy();
    }
    rt.routines.clear();
    for (auto& t : rt.droppedTasks)
        if (t->frame) std::exchange(t->frame, nullptr).destroy();
    rt.droppedTasks.clear();
    // Tasks still suspended (unowned timelines waiting on a delay) end with the run: their
    // frames are freed without resuming, newest first.
    rt.timers.clear();
    // The list is moved out so that freeing a frame cannot change it mid-walk; expired entries are
    // skipped below.
    auto tracked = std::move(rt.trackedTasks);
    rt.trackedTasks.clear();
    for (auto it = tracked.rbegin(); it != tracked.rend(); ++it) {
        auto t = it->lock();
        if (!t || !t->frame) continue;
        t->alive = false;
        std::exchange(t->frame, nullptr).destroy();
    }
    auto& systems = Systems();
    // Reverse order of installation, so a system is torn down before those installed ahead of it.
    for (auto it = systems.rbegin(); it != systems.rend(); ++it)
        if (it->teardown) it->teardown();
    SceneManager::Reset();
    delete g_state;
    g_state = nullptr;
    Time::Reset();
}

bool Runtime::Exists() { return g_state != nullptr; }

void Runtime::Quit() {
    auto comps = Snapshot();
    for (Component* c : comps)
        if (c->Alive()) Guarded([&] { c->OnApplicationQuit(); });
}

void Runtime::Pause(bool paused) {
    for (Component* c : Snapshot())
        if (c->Alive()) Guarded([&] { c->OnApplicationPause(paused); });
}

// Takes effect when the next Runtime is constructed; one already running is not touched. Either
// function may be empty.
void Runtime::RegisterSystem(std::string name, std::function<void()> install, std::function<void()> teardown) {
    Systems().push_back(SystemEntry{std::move(name), std::move(install), std::move(teardown)});
}

}  // namespace engine
