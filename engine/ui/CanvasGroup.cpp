/*
 * Combines the canvas groups above an object into one alpha and two yes/no answers. The three
 * static queries share ForEachGroup, which climbs from the object itself and stops early when the
 * visitor returns false.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"

namespace engine {

namespace {

// Visits the enabled groups that govern `object`, nearest first, until one ignores its
// parents or `visit` answers false.
template <class F>
void ForEachGroup(const engine::GameObject& object, F&& visit) {
    for (const engine::Transform* t = &object.Transform(); t; t = t->Parent()) {
        // Stopping waits until the whole object is done, so other enabled groups beside one that
        // ignores its parents still count.
        bool stop = false;
        for (CanvasGroup* g : t->GameObject().GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            if (!visit(*g)) return;
            if (g->IgnoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::GroupAlpha(const engine::GameObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&](CanvasGroup& g) {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const engine::GameObject& object) {
    bool allow = true;
    ForEachGroup(object, [&](CanvasGroup& g) {
        // Overwriting is enough: the first false ends the walk and stays the answer, so one group
        // can forbid but none can allow again.
        allow = g.Interactable();
        return allow;
    });
    return allow;
}

bool CanvasGroup::GroupsBlockRaycasts(const engine::GameObject& object) {
    bool block = true;
    ForEachGroup(object, [&](CanvasGroup& g) {
        block = g.BlocksRaycasts();
        return block;
    });
    return block;
}

void CanvasGroup::Fields(FieldVisitor& f) {
    // Bypasses the clamp in SetAlpha; Alpha() clamps again when read.
    f("alpha", _alpha);
    f("interactable", _interactable);
    f("blocksRaycasts", _blocksRaycasts);
    f("ignoreParentGroups", _ignoreParentGroups);
}

ZERBIN_REGISTER_COMPONENT(CanvasGroup)

}  // namespace engine
