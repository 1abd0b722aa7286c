#pragma once
// A screen-space canvas: the root of a user-interface tree drawn over the scene. Canvases are
// drawn, and hit by the pointer, in the order of their sorting layer (engine/render/
// SortingLayer.h: "Back1", "Default", "Front1", "Front2"), then their sorting order
// (higher on top); canvases with equal keys keep scene order (later on top). A canvas nested
// in another shares its parent's place unless it overrides sorting.
#include <string>

#include "engine/Component.h"

namespace engine {

class Canvas : public Component {
    ZERBIN_COMPONENT(Canvas)
public:
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    // An unknown layer name is logged as an error and puts the canvas on "Default".
    void SetSortingLayerName(const std::string& name);
    // The drawing rank of the layer (higher on top).
    int SortingLayerValue() const;
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    // Screen pixels per canvas unit (root canvases).
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) { _scaleFactor = factor; }

    bool IsRootCanvas() const { return RootCanvas() == this; }
    // The topmost canvas among this one and its ancestors.
    const Canvas* RootCanvas() const;
    // The canvas whose sorting this one uses: itself when root or overriding, else its parent's.
    const Canvas* SortingCanvas() const;
    // Drawn and hit-tested: enabled and active in the hierarchy.
    bool IsVisible() const { return HasObject() && IsActiveAndEnabled(); }

    void Awake() override;
    void Fields(FieldVisitor& f) override;

private:
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _scaleFactor = 1;
};

// The canvas that draws `object`: the nearest enabled canvas among it and its ancestors.
Canvas* CanvasOf(const engine::GameObject& object);

}  // namespace engine
