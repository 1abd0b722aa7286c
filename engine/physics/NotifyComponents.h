#pragma once
// Delivers a physics or pointer notification to every live component of an object, enabled or
// not, while the object stays alive and active; a throwing component is logged and the others
// still hear (engine-internal, shared by contacts and pointer events).
#include <exception>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

template <class F>
void NotifyComponents(GameObject& o, F&& call) {
    const auto& comps = o.Components();
    const size_t n = comps.size();  // components added by a callback hear from the next event on
    for (size_t i = 0; i < n && i < comps.size(); ++i) {
        if (!o.Alive() || !o.ActiveInHierarchy()) return;
        Component* c = comps[i].get();
        if (!c->Alive()) continue;
        try {
            call(*c);
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

}  // namespace engine
