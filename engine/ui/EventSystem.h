#pragma once
// The user-interface event system: raycasts the pointer against every canvas and delivers
// pointer notifications (PointerEvents.h) to the elements it hits. A scene that takes
// user-interface input holds one EventSystem component; the pointer is processed each frame in
// the pointer phase, from the pointer of engine/input/Input.h.
//
// Raycast order: canvases by sorting layer, then sorting order, higher first; canvases with
// equal keys in reverse scene order; within a canvas, later elements in the hierarchy (drawn on
// top) first. An element under a canvas group that lets raycasts through is never hit.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

struct RaycastResult {
    Ref<engine::GameObject> gameObject;  // the hit element's object
    Graphic* graphic = nullptr;
    int depth = 0;  // 0 for the topmost hit
};

class EventSystem : public Component {
    ZERBIN_COMPONENT(EventSystem)
public:
    // The enabled event system of the loaded scenes (the first one when there are several),
    // or nullptr.
    static EventSystem* Current();

    // Every element under `screenPoint`, topmost first (appended to `results`).
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // Whether the pointer (Input::MousePosition) is over a user-interface element.
    bool IsPointerOverGameObject() const;
    // The object that went down and has not been released yet, or nullptr.
    engine::GameObject* CurrentPressed() const;

    // Raycasts without an event system component (engine use, tests).
    static std::vector<RaycastResult> Raycast(Vector2 screenPoint);
};

}  // namespace engine
