/*
 * Resizes a sprite in fixed steps by comparing the pointer's distance from the object between drag
 * calls. The press stores the first distance; each drag then uses only the sign of the change, not
 * its amount.
 */
#include "toolkit/Stretcher.h"

#include "engine/Registry.h"
#include "engine/Transform.h"
#include "foundation/helpers/Helpers.h"
#include "toolkit/ToolkitSetup.h"

void Stretcher::Awake() { ToolkitSetup::EnsureTriggerBox(GameObject()); }

float Stretcher::PointerDistance() const {
    engine::Vector3 d = Helpers::GetMousePos() - Transform().Position();
    return engine::Vector2{d.x, d.y}.Magnitude();
}

void Stretcher::OnMouseDown() { _lastDistance = PointerDistance(); }

void Stretcher::OnMouseDrag() {
    if (!Interactable || Helpers::IsOverUI()) return;
    engine::SpriteRenderer* sr = _sr.Get();
    if (!sr) return;
    engine::Vector2 size = sr->Size();
    bool horizontal = Type == StretchType::Horizontal;
    // The test comes before the step: with a limit of 1, a size of 0.99 still grows to 1.01, and
    // after that this line returns every time.
    if (horizontal ? size.x >= MaxSize.x : size.y >= MaxSize.y) return;
    _stepVector = horizontal ? engine::Vector2{STEP_AMOUNT, 0} : engine::Vector2{0, STEP_AMOUNT};
    _distance = PointerDistance();
    if (_distance > _lastDistance) {
        sr->SetSize(size + _stepVector);
    } else if (_distance < _lastDistance) {
        engine::Vector2 smaller = size - _stepVector;
        // A sprite cannot be drawn at a negative size: the shrink stops at the last step above 0.
        if ((horizontal ? smaller.x : smaller.y) >= 0) sr->SetSize(smaller);
    }
    // The early returns above skip this, so the first step after a pause compares with the
    // distance from before it.
    _lastDistance = _distance;
}

void Stretcher::Fields(engine::FieldVisitor& f) {
    f("Interactable", Interactable);
    f("_sr", _sr);
    f("Type", Type);
    f("MaxSize", MaxSize);
}

ZERBIN_REGISTER_COMPONENT(Stretcher)
