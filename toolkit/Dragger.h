#pragma once
// A draggable object: it follows the pointer that went down on its 2D collider, can be held
// inside a bounds collider and can glide back to where it started.
//
// - press: refused while `Interactable` is false or the pointer is over the user interface;
//   else the offset from the pointer to the object (at depth `MoveFrontZ` with
//   `MoveFrontOnDrag`, plus one unit upward with `UseFingerOffset`) is taken, `Dragging` becomes
//   true, `DragStartedEvent` is raised and "pick up" plays (`PlayPickUpSound`). The object does
//   not move at the press.
// - hold, every frame while the pointer stays down: while `Interactable` and `Dragging`, the
//   object moves in a straight line toward pointer + offset (clamped in x and y to the bounds of
//   `ConstrainCollider`, taken once when the component wakes) by at most 30 world units per
//   second of game time. The locked axis of `dragType` reads 0 on the pointer.
// - release: ignored while `Interactable` is false (`Dragging` then stays true); else
//   `Dragging` becomes false, the glide home starts when `AutoResetPosOnRelease` is set and the
//   component is enabled, then `DragEndedEvent` is raised. A release follows a refused press
//   too.
//
// Switched off (enabled false), a dragger takes no input of its own: a press is refused (no
// `Dragging`, no event, no sound) and the hold does not move the object, so a level can switch
// it off to stop a drag under way and keep the piece where it put it. A release still ends the
// drag as above (`Dragging` false, `DragEndedEvent` while `Interactable`) but never glides home.
//
// `ResetPosition` glides the object over `AutoResetDur` seconds (default ease, game time) to
// `StartPos` at depth `MoveFrontZ`, in world or local space as `AutoResetSpace` says, and then
// sets it exactly on `StartPos`; "slide" plays with `PlayResetSlideSound`. A new call restarts
// the glide from where the object is; picking the piece up again does not stop it.
//
// When it wakes it gives its object a trigger box collider and a kinematic 2D body where they
// are missing, and records `StartPos`.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"

class Dragger : public engine::Component {
    ZERBIN_COMPONENT(Dragger)
public:
    enum class DragType { Horizontal = 0, Vertical = 1, Both = 2 };
    enum class Space { World = 0, Local = 1 };

    static constexpr float FOLLOW_SPEED = 30.0f;  // world units per second of game time

    bool Interactable = true;
    DragType dragType = DragType::Both;
    bool ConstrainPosition = false;
    engine::Ref<engine::Collider2D> ConstrainCollider;
    bool AutoResetPosOnRelease = false;
    Space AutoResetSpace = Space::World;
    float AutoResetDur = 1;
    bool MoveFrontOnDrag = false;
    float MoveFrontZ = -9;
    bool UseFingerOffset = true;
    bool PlayPickUpSound = true;
    bool PlayResetSlideSound = true;
    engine::SerializedEvent<> DragStartedEvent;
    engine::SerializedEvent<> DragEndedEvent;
    engine::Vector3 StartPos;
    bool Dragging = false;

    void ResetPosition();

    void Awake() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Vector3 PointerReading() const;

    const engine::Vector3 _fingerOffset{0, 1, 0};
    engine::Vector3 _dragOffset;
    engine::Tween _resetTween;
    bool _hasBounds = false;
    engine::Bounds _bounds;
};

ZERBIN_ENUM_NAMES(Dragger::DragType, {"Horizontal", Dragger::DragType::Horizontal},
                  {"Vertical", Dragger::DragType::Vertical}, {"Both", Dragger::DragType::Both})
ZERBIN_ENUM_NAMES(Dragger::Space, {"World", Dragger::Space::World}, {"Local", Dragger::Space::Local})
