/*
 * Computes element rectangles from anchors, pivot, size and scale. InnerLayout and ParentLayout
 * call each other up the hierarchy until a root canvas or the top is reached, then the rectangles
 * are resolved on the way back down. Nothing is cached, so a changed value shows in the next
 * query, and each query costs a walk through the parents.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// A laid-out rectangle in screen pixels and the pixels per local unit of its children.
struct Layout {
    engine::Rect rect;
    float unit = 1;
};

Layout ScreenLayout() {
    return {engine::Rect(0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)), 1};
}

Layout ParentLayout(const engine::GameObject& object);

// The layout that `object`'s children are placed in.
Layout InnerLayout(const engine::GameObject& object) {
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
        Layout l = ScreenLayout();
        // Rect() divides by the unit, so a scale factor of zero or less falls back to 1.
        l.unit = canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
        return l;
    }
    if (auto* rt = object.GetComponent<RectTransform>()) {
        Layout outer = ParentLayout(object);
        Vector3 scale = object.Transform().LocalScale();
        Vector2 span = outer.rect.Size();
        // Anchors are fractions of the parent's pixels, while position and sizeDelta are local
        // units multiplied by outer.unit. In an 800x600 parent with unit 2, centred anchors and
        // pivot, position (10, 0) and sizeDelta (100, 100) put the pivot at (420, 300), the size
        // at 200x200 and the corner at (320, 200).
        Vector2 anchorMin{outer.rect.x + span.x * rt->AnchorMin().x, outer.rect.y + span.y * rt->AnchorMin().y};
        Vector2 anchorMax{outer.rect.x + span.x * rt->AnchorMax().x, outer.rect.y + span.y * rt->AnchorMax().y};
        Vector2 pivot = rt->Pivot();
        Vector2 pivotPoint{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x + rt->AnchoredPosition().x * outer.unit,
                           anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y + rt->AnchoredPosition().y * outer.unit};
        Vector2 size{(anchorMax.x - anchorMin.x) + rt->SizeDelta().x * outer.unit,
                     (anchorMax.y - anchorMin.y) + rt->SizeDelta().y * outer.unit};
        // Scaled before the corner is derived from the pivot point, so the pivot stays in place
        // while the element grows or shrinks.
        size = {size.x * scale.x, size.y * scale.y};
        Layout l;
        l.rect = engine::Rect(pivotPoint.x - size.x * pivot.x, pivotPoint.y - size.y * pivot.y, size.x, size.y);
        // A negative size (flipped scale) still covers the same area.
        if (l.rect.width < 0) {
            // x must move before the width changes sign: x 100 with width -50 becomes x 50 with
            // width 50. Rect::Contains would match nothing with a negative width.
            l.rect.x += l.rect.width;
            l.rect.width = -l.rect.width;
        }
        if (l.rect.height < 0) {
            l.rect.y += l.rect.height;
            l.rect.height = -l.rect.height;
        }
        // Units multiply down the hierarchy: 2 outside and a scale of 0.5 give 1. The absolute
        // value keeps the unit from going negative under a flipped scale.
        l.unit = outer.unit * std::fabs(scale.x);
        return l;
    }
    // An object without a rectangle passes its parent's rectangle on.
    return ParentLayout(object);
}

// For an object with a RectTransform, the area offered to its children is its own rectangle.
Layout LayoutOf(const engine::GameObject& object) { return InnerLayout(object); }

Layout ParentLayout(const engine::GameObject& object) {
    const engine::Transform* parent = object.Transform().Parent();
    return parent ? InnerLayout(parent->GameObject()) : ScreenLayout();
}

}  // namespace

Vector2 RectTransform::OffsetMin() const {
    // offsetMin = anchoredPosition - sizeDelta * pivot
    return {_anchoredPosition.x - _sizeDelta.x * _pivot.x, _anchoredPosition.y - _sizeDelta.y * _pivot.y};
}

Vector2 RectTransform::OffsetMax() const {
    return {_anchoredPosition.x + _sizeDelta.x * (1 - _pivot.x), _anchoredPosition.y + _sizeDelta.y * (1 - _pivot.y)};
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // Read before the writes below, because it derives from both members. With position 10, size
    // 100 and pivot 0.5 on one axis, the offsets are -40 and 60; setting the minimum to 0 gives
    // size 60 and position 30, and the maximum stays 60.
    Vector2 max = OffsetMax();
    _sizeDelta = {max.x - offset.x, max.y - offset.y};
    _anchoredPosition = {offset.x + _sizeDelta.x * _pivot.x, offset.y + _sizeDelta.y * _pivot.y};
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    // The mirror case: the lower-left corner is saved first and stays where it was.
    Vector2 min = OffsetMin();
    _sizeDelta = {offset.x - min.x, offset.y - min.y};
    _anchoredPosition = {min.x + _sizeDelta.x * _pivot.x, min.y + _sizeDelta.y * _pivot.y};
}

// Leaves the pivot alone; with zero offsets it does not affect the area covered.
void RectTransform::Stretch() {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = {0, 0};
    _anchoredPosition = {0, 0};
}

engine::Rect RectTransform::Rect() const {
    // The anchored span in local units needs the parent's size.
    Layout parent = HasObject() ? ParentLayout(GameObject()) : ScreenLayout();
    // Dividing by the unit turns parent pixels into local units: 800 pixels at unit 2, anchors 0
    // to 1 and a sizeDelta of -20 give 380.
    Vector2 size{parent.rect.width / parent.unit * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
                 parent.rect.height / parent.unit * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
    return engine::Rect(-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y);
}

engine::Rect RectTransform::ScreenRect() const {
    return HasObject() ? LayoutOf(GameObject()).rect : ScreenLayout().rect;
}

engine::Rect RectTransform::ParentScreenRect(const engine::GameObject& object) {
    return ParentLayout(object).rect;
}

void RectTransform::Fields(FieldVisitor& f) {
    f("anchoredPosition", _anchoredPosition);
    f("sizeDelta", _sizeDelta);
    f("anchorMin", _anchorMin);
    f("anchorMax", _anchorMax);
    f("pivot", _pivot);
}

ZERBIN_REGISTER_COMPONENT(RectTransform)

}  // namespace engine
