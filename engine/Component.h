#pragma once
// Base of every component. Callbacks, in the order the engine makes them for one component:
//   Awake        once, when its object is first active in the hierarchy (even if disabled);
//   OnEnable     each time it becomes active and enabled;
//   Start        once, before its first Update (flushed at the start of a frame, before
//                Update and before LateUpdate);
//   FixedUpdate  each fixed step; Update each frame; LateUpdate each frame after tweens;
//   OnDisable    each time it stops being active and enabled (also before destruction);
//   OnDestroy    once, at the end of the frame in which it or its object was destroyed, or when
//                its scene is unloaded.
// OnApplicationPause and OnApplicationQuit reach every live component.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class GameObject;
class Transform;
class FieldVisitor;
class MethodVisitor;
class Collider2D;
struct Collision2D;
struct TaskCore;
class Routine;
class RoutineHandle;

class Component : public Living {
public:
    Component() = default;
    virtual ~Component();

    virtual std::string_view TypeName() const = 0;

    engine::GameObject& GameObject() const { return *_gameObject; }
    engine::Transform& Transform() const;
    const std::string& Name() const;
    bool HasObject() const { return _gameObject != nullptr; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Engine callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // 2D physics and pointer callbacks, delivered to the components on a collider's object.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(Collision2D& /*collision*/) {}
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}

    // Serialized fields, bound by name from content and copied by Instantiate.
    virtual void Fields(FieldVisitor& /*visit*/) {}
    // Methods callable by name (Invoke, buttons and animation events in content).
    virtual void Methods(MethodVisitor& /*visit*/) {}

    // Routines on this component: the first step runs inside this call.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Calls a method by name after `delay` seconds of game time, then every `repeatRate`
    // seconds when repeatRate > 0. Unknown names are logged as errors.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking(const std::string& method) const;
    // Calls a method by name now; false when the component has no such method.
    bool CallMethod(const std::string& method);

    // Tasks started by this component's member coroutines register here and are dropped when
    // it is destroyed.
    void AdoptTask(const std::shared_ptr<TaskCore>& task);

    // Engine-internal.
    bool HasStarted() const { return _started; }
    void RunStart() {
        _started = true;
        Start();
    }

    void Attach(engine::GameObject& owner) { _gameObject = &owner; }
    void ActivateCallbacks();    // Awake if needed, OnEnable if enabled
    void DeactivateCallbacks();  // OnDisable if it was enabled
    void MarkDestroyed();        // gone at once; routines stopped, tasks dropped
    void FinishDestroy();        // deferred OnDisable/OnDestroy
    void DropTasks();

private:
    engine::GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _onEnableCalled = false;
    bool _destroyCalled = false;
    std::vector<std::weak_ptr<TaskCore>> _tasks;
};

// Declares a component's type name inside its class body.
#define ZERBIN_COMPONENT(T)                                 \
public:                                                     \
    static constexpr std::string_view TYPE_NAME = #T;       \
    std::string_view TypeName() const override { return TYPE_NAME; }

}  // namespace engine
