/*
 * Gathers the engine's scenes, coroutines, timers, delayed calls, hooks and destroyed-object lists
 * in one struct reached through a static accessor. Outstanding work sits in one list per kind, and
 * the entries carry what is needed to act on them later, such as a due time, a coroutine handle or
 * a callback.
 */
#pragma once
// Internal state of the running engine, shared by the engine's own source files.
#include <coroutine>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Task.h"

namespace engine {

class Scene;
class Component;
class GameObject;
struct AsyncOperation;

struct RoutineState {
    Ref<Component> host;
    Component* hostRaw = nullptr;
    Routine::Handle root = nullptr;
    std::coroutine_handle<> resumePoint = nullptr;
    WaitKind kind = WaitKind::Frame;
    double due = 0;
    std::function<bool()> condition;
    int registeredFrame = 0;
    int registeredFixed = 0;
    int registeredEndPass = 0;
    bool waiting = false;
    bool running = false;
    bool stopped = false;
    bool done = false;
};

struct TimerEntry {
    std::int64_t dueMicros;
    std::uint64_t order;
    std::coroutine_handle<> handle;
    std::shared_ptr<TaskCore> core;
    std::shared_ptr<bool> fired;
};

struct InvokeEntry {
    Ref<Component> target;
    std::string method;
    double due;
    double repeat;  // <= 0: once
    bool cancelled = false;
};

struct HookEntry {
    int id;
    int phase;
    std::function<void()> fn;
};

struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;  // null for a synchronous load
};

struct RuntimeState {
    double frameSeconds = 0.016667;
    // The same frame length as frameSeconds in whole microseconds (0.016667 s is 16667), so the
    // two have to change together.
    std::int64_t frameMicros = 16667;
    std::int64_t realMicros = 0;
    int fixedStepIndex = 0;
    int endOfFramePass = 0;
    // Takes the id of whichever thread constructs the struct, so that has to be the main thread.
    std::thread::id mainThread = std::this_thread::get_id();

    // Scene is only forward-declared here, so code that destroys a RuntimeState needs its full
    // definition.
    std::unique_ptr<Scene> activeScene;
    std::unique_ptr<Scene> persistentScene;
    std::vector<PendingLoad> pendingLoads;
    bool firstSceneLoaded = false;

    std::vector<Ref<Component>> pendingStarts;
    std::vector<std::shared_ptr<RoutineState>> routines;
    std::vector<InvokeEntry> invokes;
    std::vector<TimerEntry> timers;
    std::uint64_t timerOrder = 0;
    std::vector<std::shared_ptr<TaskCore>> droppedTasks;
    // Weak entries don't keep a task alive, so lock() one and test the result before use.
    std::vector<std::weak_ptr<TaskCore>> trackedTasks;  // every task frame, for the final clean-up
    std::vector<GameObject*> destroyedObjects;
    std::vector<Component*> destroyedComponents;
    std::vector<HookEntry> hooks;
    int nextHookId = 0;

    // A mutex member makes the struct neither copyable nor movable, so it can't be reset by
    // assigning a fresh one.
    std::mutex postedMutex;
    std::deque<std::function<void()>> posted;

    static RuntimeState& Get();
};

bool RuntimeAlive();

}  // namespace engine
