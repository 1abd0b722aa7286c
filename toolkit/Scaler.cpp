/*
 * Resizes a sprite along one axis by the pointer's movement, within size limits, and can carry
 * another transform along. The press records the pointer position, and each accepted hold frame
 * applies the movement since the last recorded one.
 */
#include "toolkit/Scaler.h"

#include "engine/Registry.h"
#include "foundation/helpers/Helpers.h"
#include "toolkit/GestureMath.h"
#include "toolkit/ToolkitSetup.h"

namespace {

engine::Vector2 Pointer() {
    engine::Vector3 p = Helpers::GetMousePos();
    return {p.x, p.y};
}

}  // namespace

void Scaler::Awake() { ToolkitSetup::EnsureTriggerBox(GameObject()); }

void Scaler::OnMouseDown() { _lastMousePos = Pointer(); }

void Scaler::OnMouseDrag() {
    if (!Interactable || Helpers::IsOverUI()) return;
    engine::SpriteRenderer* sr = Sr.Get();
    if (!sr) return;
    engine::Vector2 motion = Pointer() - _lastMousePos;
    // The other axis gets no motion but is still clamped below.
    if (Type == ScaleType::Horizontal) motion.y = 0;
    else motion.x = 0;
    engine::Vector2 size = sr->Size();
    engine::Vector2 newSize{GestureMath::Clamp(size.x + motion.x, MinSize.x, MaxSize.x),
                            GestureMath::Clamp(size.y + motion.y, MinSize.y, MaxSize.y)};
    // The attached transform moves by the growth after clamping: width 2 with maximum 3 and motion
    // 1.5 shifts it by 1.
    if (engine::Transform* attached = AttachedTransform.Get())
        attached->SetPosition(attached->Position() + engine::Vector3{newSize.x - size.x, newSize.y - size.y, 0});
    sr->SetSize(newSize);
    _lastMousePos = Pointer();
}

void Scaler::Fields(engine::FieldVisitor& f) {
    f("Interactable", Interactable);
    f("Sr", Sr);
    f("Type", Type);
    f("MaxSize", MaxSize);
    f("MinSize", MinSize);
    f("AttachedTransform", AttachedTransform);
}

ZERBIN_REGISTER_COMPONENT(Scaler)
