/*
 * Runs a component's life cycle from a few flags that record which callbacks have been made, so
 * that each fires only when it is due. Work for later goes into shared lists in RuntimeState:
 * starts, timed calls, destroyed components and dropped tasks. Destruction takes two steps:
 * MarkDestroyed stops the work and makes the component gone at once, and FinishDestroy makes the
 * last callbacks. Flags change before the callback they guard, because a callback may call back
 * into these methods.
 */
#include "engine/Component.h"

#include <algorithm>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/detail/RuntimeState.h"

namespace engine {

Component::~Component() = default;

engine::Transform& Component::Transform() const { return _gameObject->Transform(); }
const std::string& Component::Name() const { return _gameObject->Name(); }

bool Component::IsActiveAndEnabled() const {
    return Alive() && _enabled && _gameObject && _gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    // Stored even while the object is inactive; ActivateCallbacks reads it when the object becomes
    // active.
    _enabled = enabled;
    if (!Alive() || !_gameObject || !_gameObject->ActiveInHierarchy()) return;
    if (enabled) {
        // Also runs Awake if that has not happened yet.
        ActivateCallbacks();
    } else if (_onEnableCalled) {
        _onEnableCalled = false;
        OnDisable();
    }
}

void Component::ActivateCallbacks() {
    if (!_awoken) {
        _awoken = true;
        Awake();
        // Awake may have destroyed the component or deactivated its object, and then OnEnable must
        // not follow.
        if (!Alive() || !_gameObject->ActiveInHierarchy()) return;
    }
    // Both flags are read after Awake, which may have disabled the component or already caused
    // OnEnable through SetEnabled.
    if (_enabled && !_onEnableCalled) {
        _onEnableCalled = true;
        OnEnable();
        if (!_started) RuntimeState::Get().pendingStarts.emplace_back(this);
    }
}

void Component::DeactivateCallbacks() {
    if (_onEnableCalled) {
        _onEnableCalled = false;
        OnDisable();
    }
}

// A second call returns at once, so a component is queued for FinishDestroy only once.
void Component::MarkDestroyed() {
    if (!Alive()) return;
    StopAllCoroutines();
    CancelInvoke();
    DropTasks();
    MarkGone();
    RuntimeState::Get().destroyedComponents.push_back(this);
}

void Component::FinishDestroy() {
    if (_destroyCalled) return;
    _destroyCalled = true;
    if (_onEnableCalled) {
        _onEnableCalled = false;
        OnDisable();
    }
    // A component whose object was never active has had no Awake and so gets no OnDestroy.
    if (_awoken) OnDestroy();
}

void Component::AdoptTask(const std::shared_ptr<TaskCore>& task) {
    task->owner = this;
    // Finished and expired tasks are pruned on each adoption, so the list does not grow with every
    // task ever started. The weak pointers keep no task alive.
    _tasks.erase(std::remove_if(_tasks.begin(), _tasks.end(),
                                [](const std::weak_ptr<TaskCore>& w) {
                                    auto t = w.lock();
                                    return !t || t->done;
                                }),
                 _tasks.end());
    _tasks.push_back(task);
}

void AdoptTaskFor(Component& owner, const std::shared_ptr<TaskCore>& task) {
    if (owner.Alive()) owner.AdoptTask(task);
}

void Component::DropTasks() {
    auto& state = RuntimeState::Get();
    for (auto& w : _tasks) {
        if (auto t = w.lock(); t && !t->done && t->alive) {
            t->alive = false;
            // The list takes a strong reference, so the task outlives this loop even if its other
            // owners let go.
            state.droppedTasks.push_back(t);
        }
    }
    _tasks.clear();
}

void Component::Invoke(const std::string& method, float delay) { InvokeRepeating(method, delay, 0); }

void Component::InvokeRepeating(const std::string& method, float delay, float repeatRate) {
    // The name is stored unchecked. A negative delay counts as 0, and a repeatRate of 0 makes a
    // single call: at time 12 with delay 1.5 the call is due at 13.5.
    RuntimeState::Get().invokes.push_back(InvokeEntry{Ref<Component>(this), method,
                                                      Time::time + std::max(0.0f, delay), repeatRate});
}

void Component::CancelInvoke() {
    // Entries are only marked, not erased, so the list keeps its size and order if this is called
    // while it is being walked.
    for (auto& e : RuntimeState::Get().invokes)
        if (e.target.Raw() == this) e.cancelled = true;
}

void Component::CancelInvoke(const std::string& method) {
    for (auto& e : RuntimeState::Get().invokes)
        if (e.target.Raw() == this && e.method == method) e.cancelled = true;
}

bool Component::IsInvoking(const std::string& method) const {
    for (auto& e : RuntimeState::Get().invokes)
        if (e.target.Raw() == this && e.method == method && !e.cancelled) return true;
    return false;
}

bool Component::CallMethod(const std::string& method) { return CallMethodByName(*this, method); }

}  // namespace engine
