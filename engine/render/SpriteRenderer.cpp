/*
 * Keeps the drawing state of a sprite and passes it through content fields. Sorting layers are
 * held as ids and turned into names, or back, at the edges. The size falls back to the sprite's
 * own while none is set, and a private material is made from the shared one when first asked for.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/render/SortingLayer.h"

namespace engine {

ZERBIN_REGISTER_COMPONENT(SpriteRenderer)

void FieldCodec<SortingLayerField>::Read(const FieldNode& n, SortingLayerField& v, LoadContext& ctx) {
    std::string name;
    ReadScalar(n, name, ctx);
    int id = SortingLayer::NameToID(name);
    // NameToID marks an unknown name with a negative id; 0 is a valid layer.
    if (id < 0) ctx.Fail("unknown sorting layer \"" + name + "\"");
    v.id = id;
}

std::string FieldCodec<SortingLayerField>::Text(const SortingLayerField& v) { return SortingLayer::IDToName(v.id); }

void SpriteRenderer::SetSortingLayerID(int id) {
    if (!SortingLayer::IsValid(id)) {
        Log::Warning("SpriteRenderer: no sorting layer with id " + std::to_string(id));
        return;
    }
    _sortingLayer.id = id;
}

std::string SpriteRenderer::SortingLayerName() const { return SortingLayer::IDToName(_sortingLayer.id); }

void SpriteRenderer::SetSortingLayerName(const std::string& name) {
    int id = SortingLayer::NameToID(name);
    if (id < 0) {
        Log::Warning("SpriteRenderer: no sorting layer named \"" + name + "\"; using Default");
        id = 0;
    }
    _sortingLayer.id = id;
}

Vector2 SpriteRenderer::Size() const {
    // A NaN in x alone marks the whole size as unset, so y is not looked at.
    if (!std::isnan(_size.x)) return _size;
    return _sprite ? _sprite->Size() : Vector2{};
}

Vector2 SpriteRenderer::DrawnSize() const {
    if (_drawMode == SpriteDrawMode::Simple) return _sprite ? _sprite->Size() : Vector2{};
    return Size();
}

void SpriteRenderer::SetSharedMaterial(std::shared_ptr<engine::Material> material) {
    _sharedMaterial = std::move(material);
    // Drops the private copy so that the next Material() call starts from the new shared one;
    // changes made to the old copy are lost, and a reference to it must not be kept across this
    // call.
    _material.reset();
}

engine::Material& SpriteRenderer::Material() {
    if (!_material)
        _material = _sharedMaterial ? std::make_shared<engine::Material>(*_sharedMaterial)
                                    : std::make_shared<engine::Material>();
    return *_material;
}

void SpriteRenderer::Fields(FieldVisitor& f) {
    f("sprite", _sprite);
    f("color", _color);
    f("sortingLayer", _sortingLayer);
    f("sortingOrder", _sortingOrder);
    f("drawMode", _drawMode);
    f("size", _size);
    f("material", _sharedMaterial);
}

}  // namespace engine
