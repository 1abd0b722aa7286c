/*
 * Works out which canvas an object belongs to and which one decides its drawing order. All lookups
 * climb the transform parents: RootCanvas keeps the last canvas found, SortingCanvas follows the
 * nearest one, and CanvasOf takes the first enabled one. Layer names are stored as text and turned
 * into a rank on request.
 */
#include "engine/ui/Canvas.h"

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/render/SortingLayer.h"

namespace engine {

void Canvas::SetSortingLayerName(const std::string& name) {
    if (SortingLayer::NameToID(name) < 0) {
        Log::Error("Canvas: unknown sorting layer \"" + name + "\"; using \"Default\"");
        _sortingLayerName = "Default";
        return;
    }
    _sortingLayerName = name;
}

int Canvas::SortingLayerValue() const {
    // Fields can set a name that Awake has not checked yet, so an unknown one falls back here too.
    int v = SortingLayer::GetLayerValueFromID(SortingLayer::NameToID(_sortingLayerName));
    return v >= 0 ? v : SortingLayer::GetLayerValueFromID(SortingLayer::NameToID("Default"));
}

const Canvas* Canvas::RootCanvas() const {
    const Canvas* root = this;
    if (!HasObject()) return root;
    // No early exit: each canvas higher up replaces the last, leaving the topmost.
    for (const engine::Transform* t = GameObject().Transform().Parent(); t; t = t->Parent())
        if (auto* c = t->GameObject().GetComponent<Canvas>()) root = c;
    return root;
}

const Canvas* Canvas::SortingCanvas() const {
    if (_overrideSorting || !HasObject()) return this;
    // Recursion stops at the first overriding canvas: with C inside overriding B inside A, C sorts
    // as B, not A.
    for (const engine::Transform* t = GameObject().Transform().Parent(); t; t = t->Parent())
        if (auto* c = t->GameObject().GetComponent<Canvas>()) return c->SortingCanvas();
    return this;
}

void Canvas::Awake() {
    // A layer name from content is checked once the canvas wakes.
    SetSortingLayerName(_sortingLayerName);
}

void Canvas::Fields(FieldVisitor& f) {
    f("sortingLayerName", _sortingLayerName);
    f("sortingOrder", _sortingOrder);
    f("overrideSorting", _overrideSorting);
    f("scaleFactor", _scaleFactor);
}

Canvas* CanvasOf(const engine::GameObject& object) {
    for (const engine::Transform* t = &object.Transform(); t; t = t->Parent())
        for (Canvas* c : t->GameObject().GetComponents<Canvas>())
            if (c->Enabled()) return c;
    return nullptr;
}

ZERBIN_REGISTER_COMPONENT(Canvas)

}  // namespace engine
