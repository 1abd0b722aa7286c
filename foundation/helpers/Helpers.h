#pragma once
// Pointer helpers of the input components: whether the pointer is over a user-interface
// element, and where it is in the world.
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"

class Helpers {
public:
    // Raycasts every user-interface element at the pointer through the current event system,
    // with a new pointer record and hit list each call; true when anything was hit. Without an
    // event system nothing can be hit: false.
    static bool IsOverUI();
    // The pointer's screen position converted to world coordinates by the main camera, z = 0.
    static engine::Vector3 GetMousePos();

private:
    static inline std::unique_ptr<engine::PointerEventData> _eventDataCurPos;
    static inline std::unique_ptr<std::vector<engine::RaycastResult>> _results;
};
