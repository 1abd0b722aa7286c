#pragma once
// Sends pointer notifications directly, without the pointer: the path play scripts and code use
// for "click this widget".
#include "engine/GameObject.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Component;

// The first object among `start` and its ancestors with an enabled, active component that
// implements Handler, or nullptr.
template <class Handler>
engine::GameObject* GetEventHandler(engine::GameObject& start) {
    for (engine::Transform* t = &start.Transform(); t; t = t->Parent()) {
        for (auto& c : t->GameObject().Components())
            if (c->Alive() && c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get()))
                return &t->GameObject();
    }
    return nullptr;
}

// Sends `notify` to every enabled component of `target` that implements Handler; false when
// none does.
template <class Handler, class F>
bool ExecuteOn(engine::GameObject& target, F&& notify) {
    bool any = false;
    for (Handler* h : target.GetComponents<Handler>()) {
        auto* c = dynamic_cast<Component*>(h);
        if (c && c->IsActiveAndEnabled()) {
            any = true;
            notify(*h);
        }
    }
    return any;
}

// A user-interface click on `target`: pointer down, up and click at the centre of its
// rectangle, each to the handler found from `target` up through its ancestors. Widgets apply
// their own rules (a non-interactable button or one under a non-interactable canvas group does
// nothing). Nothing happens for an inactive target. Answers whether a click handler was found.
bool Click(engine::GameObject& target);
bool Click(Component& target);

}  // namespace engine
