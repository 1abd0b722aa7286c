/*
 * Carries work from other threads to the main thread: AddAction pushes into one static queue, and
 * the dispatcher's Update pops and runs it there. Init is hooked in during static initialisation.
 * When a second dispatcher wakes, s_instance makes it destroy its own object.
 */
#include "foundation/routines/ThreadDispatcher.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace DoredUvuraz::TavioLibs::Utilities {
namespace {

const bool registeredInit = (engine::SceneManager::AfterFirstSceneLoad(&ThreadDispatcher::Init), true);

}  // namespace

ZERBIN_REGISTER_COMPONENT(ThreadDispatcher)
ZERBIN_ENGINE_SYSTEM(ThreadDispatcherQueue, nullptr, ThreadDispatcher::DiscardQueued)

ActionQueue<std::function<void()>>& ThreadDispatcher::s_invokeQueue() {
    static ActionQueue<std::function<void()>> queue;
    return queue;
}

void ThreadDispatcher::Init() {
    engine::GameObject* object = engine::SceneManager::ActiveScene().CreateObject("ThreadDispatcher");
    object->AddComponent<ThreadDispatcher>();
}

void ThreadDispatcher::AddAction(std::function<void()> action) {
    if (!action) throw std::invalid_argument("ThreadDispatcher.AddAction: the action must be given");
    s_invokeQueue().Push(std::move(action));
}

void ThreadDispatcher::Awake() {
    if (s_instance && s_instance.Get() != this) {
        engine::Destroy(&GameObject());
        return;
    }
    s_instance = this;
    engine::DontDestroyOnLoad(&GameObject());
}

void ThreadDispatcher::Update() {
    auto& queue = s_invokeQueue();
    std::function<void()> action;
    while (!queue.Empty()) {
        if (!queue.TryPop(action)) continue;
        // Moves the action out and clears the slot before the call: a throwing action is already
        // off the queue, and its captures die with `run` at the end of this pass.
        auto run = std::move(action);
        action = nullptr;
        run();
    }
}

// The statics outlive a run, so leftover actions would otherwise run in the next one.
void ThreadDispatcher::DiscardQueued() {
    s_instance = nullptr;
    s_invokeQueue().Clear();
}

}  // namespace DoredUvuraz::TavioLibs::Utilities
