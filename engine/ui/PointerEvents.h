#pragma once
// User-interface pointer notifications. A component implements the handler interfaces for the
// notifications it wants; the event system delivers each to the first object, from the hit
// element up through its ancestors, that has an enabled component handling it.
//   down  the pointer went down over the element;
//   up    the pointer that went down over it was released (wherever it is then);
//   click down and up over the same handler;
//   drag  the pointer moved while held after going down over it.
#include "engine/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 delta;          // since the last frame
    Vector2 pressPosition;  // where the pointer went down
    engine::GameObject* pointerEnter = nullptr;  // the element hit now (topmost), or nullptr
    engine::GameObject* pointerPress = nullptr;  // the object that handled the down, or nullptr
    engine::GameObject* pointerDrag = nullptr;   // the object that receives drags, or nullptr
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
