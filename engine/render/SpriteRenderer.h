#pragma once
// Draws a sprite on the object's transform. Content fields:
//   sprite: flower_open        # sprite asset name
//   color: [1, 1, 1, 0.5]      # tint with alpha
//   sortingLayer: Front1       # sorting-layer name (default "Default")
//   sortingOrder: 3
//   drawMode: Sliced           # Simple (default), Sliced or Tiled
//   size: [3, 1]               # drawn size for Sliced and Tiled (default: the sprite's size)
//   material: progress_bar     # shared material asset
#include <cmath>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

// A sorting layer held by id and read from content by name (unknown names are load errors).
struct SortingLayerField {
    int id = 0;
};

class SpriteRenderer : public Component {
    ZERBIN_COMPONENT(SpriteRenderer)
public:
    std::shared_ptr<engine::Sprite> Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<engine::Sprite> sprite) { _sprite = std::move(sprite); }

    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    // Only the alpha of the colour.
    void SetAlpha(float alpha) { _color.a = alpha; }

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    int SortingLayerID() const { return _sortingLayer.id; }
    // An unknown id is logged and leaves the layer unchanged.
    void SetSortingLayerID(int id);
    std::string SortingLayerName() const;
    // An unknown name is logged and puts the renderer on "Default".
    void SetSortingLayerName(const std::string& name);

    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    // The size property: for Sliced and Tiled the drawn size; it starts as the sprite's size.
    Vector2 Size() const;
    void SetSize(Vector2 size) { _size = size; }
    // What is actually drawn: the sprite's own size in Simple mode, else Size().
    Vector2 DrawnSize() const;

    // The shared material (may be null: the default material).
    std::shared_ptr<engine::Material> SharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<engine::Material> material);
    // This renderer's own material, copied from the shared one on first use.
    engine::Material& Material();

    void Fields(FieldVisitor& f) override;

private:
    std::shared_ptr<engine::Sprite> _sprite;
    engine::Color _color;
    SortingLayerField _sortingLayer;
    int _sortingOrder = 0;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vector2 _size{NAN, NAN};  // NaN: not set, the sprite's size
    std::shared_ptr<engine::Material> _sharedMaterial;
    std::shared_ptr<engine::Material> _material;  // own copy, made on first use
};

template <>
struct FieldCodec<SortingLayerField> : FieldCodecDefaults<SortingLayerField> {
    static void Read(const FieldNode& n, SortingLayerField& v, LoadContext& ctx);
    static std::string Text(const SortingLayerField& v);
};

}  // namespace engine

ZERBIN_ENUM_NAMES(engine::SpriteDrawMode, {"Simple", engine::SpriteDrawMode::Simple},
                  {"Sliced", engine::SpriteDrawMode::Sliced}, {"Tiled", engine::SpriteDrawMode::Tiled})
