#pragma once
// Base of the drawn user-interface elements (images and text labels): a colour, an optional
// material and whether the pointer can hit it. An element is hit where its object's
// RectTransform lies; an element without a RectTransform or outside any canvas is never hit.
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Canvas;
class Material;  // the renderer's material asset (engine/render)

class Graphic : public Component {
public:
    engine::Color Color() const { return _color; }
    virtual void SetColor(engine::Color color) { _color = color; }
    // Alpha of the colour only.
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    const std::shared_ptr<engine::Material>& Material() const { return _material; }
    void SetMaterial(std::shared_ptr<engine::Material> material) { _material = std::move(material); }

    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // The canvas that draws this element (nullptr outside any canvas).
    engine::Canvas* Canvas() const;
    // The colour as drawn: the colour's alpha times the alpha of the governing canvas groups.
    engine::Color DrawnColor() const;
    // Whether the pointer at `screenPoint` hits this element: enabled, active, raycast target,
    // inside a visible canvas, not under a group that lets raycasts through, and inside its
    // rectangle.
    bool IsRaycastHit(Vector2 screenPoint) const;

protected:
    // For subclasses' Fields: colour, material and raycast target.
    void GraphicFields(FieldVisitor& f);

private:
    engine::Color _color = engine::Color::White();
    std::shared_ptr<engine::Material> _material;
    bool _raycastTarget = true;
};

}  // namespace engine
