#pragma once
// The rectangle of a user-interface element inside its parent's rectangle. A root canvas's
// rectangle is the screen (in canvas units: pixels divided by the canvas's scale factor).
//
// Anchors are fractions of the parent's rectangle; the pivot is a fraction of the element's own
// rectangle. With anchors together the element's size is sizeDelta; with anchors apart it is the
// anchored span plus sizeDelta. anchoredPosition places the pivot relative to the anchors' pivot
// point. The object's local scale scales the rectangle about the pivot (z is ignored); rotation is
// not applied to hit tests.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// An axis-aligned rectangle: the corner with the smallest coordinates and the size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // Edges count as inside.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

class Canvas;

class RectTransform : public Component {
    ZERBIN_COMPONENT(RectTransform)
public:
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 p) { _anchoredPosition = p; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 s) { _sizeDelta = s; }
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 a) { _anchorMin = a; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 a) { _anchorMax = a; }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 p) { _pivot = p; }
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);
    // Anchors at the parent's corners, no offsets: fills the parent exactly.
    void Stretch();

    // The rectangle in its own space, relative to the pivot (unscaled).
    engine::Rect Rect() const;
    // The rectangle in screen pixels (origin bottom-left), through every parent rectangle up to
    // the root canvas. An element outside any canvas is laid out in the screen.
    engine::Rect ScreenRect() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const { return ScreenRect().Contains(screenPoint); }

    // The rectangle of `object`'s parent, in screen pixels: the parent's rectangle, else the
    // screen divided into the root canvas's units.
    static engine::Rect ParentScreenRect(const engine::GameObject& object);

    void Fields(FieldVisitor& f) override;

private:
    Vector2 _anchoredPosition{0, 0};
    Vector2 _sizeDelta{100, 100};
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
};

}  // namespace engine
