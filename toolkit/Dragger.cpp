/*
 * Moves an object after the pointer between press and release, then optionally tweens it home. The
 * press stores an offset, each hold frame adds the current pointer reading to it and takes a
 * capped step toward the sum, and the release clears the flag that the hold depends on. Press and
 * hold read the pointer through the same axis filter, so on a locked axis the target stays where
 * the press put it. Awake has to run first, because it records the home position and bounds used
 * later.
 */
#include "toolkit/Dragger.h"

#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/SoundManager.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/helpers/Helpers.h"
#include "toolkit/ToolkitSetup.h"

void Dragger::Awake() {
    ToolkitSetup::EnsureTriggerBox(GameObject());
    ToolkitSetup::EnsureKinematicBody(GameObject());
    // Home is stored in the space the glide writes in, so changing AutoResetSpace afterwards would
    // make the same vector mean another place.
    StartPos = AutoResetSpace == Space::Local ? Transform().LocalPosition() : Transform().Position();
    if (ConstrainPosition) {
        if (engine::Collider2D* area = ConstrainCollider.Get()) {
            _bounds = area->Bounds();
            _hasBounds = true;
        }
    }
}

engine::Vector3 Dragger::PointerReading() const {
    engine::Vector3 p = Helpers::GetMousePos();
    if (dragType == DragType::Vertical) p.x = 0;
    if (dragType == DragType::Horizontal) p.y = 0;
    // With the reading at depth 0, the stored offset alone decides the target's z.
    p.z = 0;
    return p;
}

void Dragger::OnMouseDown() {
    if (!Enabled() || !Interactable || Helpers::IsOverUI()) return;
    engine::Vector3 p = Transform().Position();
    if (MoveFrontOnDrag) p.z = MoveFrontZ;
    // An object at x 2 pressed at x 1.5 stores 0.5, so a pointer at x 4 gives target 4.5 and the
    // grabbed point is kept.
    _dragOffset = p - PointerReading();
    if (UseFingerOffset) _dragOffset += _fingerOffset;
    Dragging = true;
    DragStartedEvent.Invoke();
    if (PlayPickUpSound) engine::SoundManager::PlaySoundAndForget("pick up");
}

void Dragger::OnMouseDrag() {
    if (!Enabled() || !Interactable || !Dragging) return;
    engine::Vector3 target = PointerReading() + _dragOffset;
    if (ConstrainPosition && _hasBounds) {
        engine::Vector3 lo = _bounds.Min(), hi = _bounds.Max();
        target.x = std::clamp(target.x, lo.x, hi.x);
        target.y = std::clamp(target.y, lo.y, hi.y);
    }
    engine::Transform& t = Transform();
    // At a frame time of 0.02 s the step is at most 0.6 units, and MoveTowards stops at the target
    // instead of passing it.
    t.SetPosition(engine::Vector3::MoveTowards(t.Position(), target, FOLLOW_SPEED * engine::Time::deltaTime));
}

void Dragger::OnMouseUp() {
    if (!Interactable) return;
    Dragging = false;
    // Listeners of DragEndedEvent find Dragging false and any glide already started.
    if (Enabled() && AutoResetPosOnRelease) ResetPosition();
    DragEndedEvent.Invoke();
}

void Dragger::ResetPosition() {
    // The earlier glide is stopped first, so that two tweens never write the position together.
    _resetTween.Kill();
    engine::Vector3 glideEnd{StartPos.x, StartPos.y, MoveFrontZ};
    engine::Ref<Dragger> self(this);
    if (AutoResetSpace == Space::Local) {
        _resetTween = engine::DOLocalMove(Transform(), glideEnd, AutoResetDur).OnComplete([self] {
            if (Dragger* d = self.Get()) d->Transform().SetLocalPosition(d->StartPos);
        });
    } else {
        _resetTween = engine::DOMove(Transform(), glideEnd, AutoResetDur).OnComplete([self] {
            if (Dragger* d = self.Get()) d->Transform().SetPosition(d->StartPos);
        });
    }
    if (PlayResetSlideSound) engine::SoundManager::PlaySoundAndForget("slide");
}

void Dragger::OnDestroy() { _resetTween.Kill(); }

void Dragger::Fields(engine::FieldVisitor& f) {
    f("Interactable", Interactable);
    f("dragType", dragType);
    f("ConstrainPosition", ConstrainPosition);
    f("ConstrainCollider", ConstrainCollider);
    f("AutoResetPosOnRelease", AutoResetPosOnRelease);
    f("AutoResetSpace", AutoResetSpace);
    f("AutoResetDur", AutoResetDur);
    f("MoveFrontOnDrag", MoveFrontOnDrag);
    f("MoveFrontZ", MoveFrontZ);
    f("UseFingerOffset", UseFingerOffset);
    f("PlayPickUpSound", PlayPickUpSound);
    f("PlayResetSlideSound", PlayResetSlideSound);
    f("DragStartedEvent", DragStartedEvent);
    f("DragEndedEvent", DragEndedEvent);
    f("StartPos", StartPos);
    f("Dragging", Dragging);
}

ZERBIN_REGISTER_COMPONENT(Dragger)
