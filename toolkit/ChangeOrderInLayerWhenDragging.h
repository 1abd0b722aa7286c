#pragma once
// Draws a dragged sprite on top while it is dragged: when the `Dragger` of its object starts a
// drag, its sprite renderer moves to sorting order `_maxOrder` on the sorting layer named
// `_maxLayerName`; when the drag ends, the order and layer it had at start come back after the
// dragger's `AutoResetDur` in real time (whole milliseconds), glide or not. Each restore is a
// timeline of its own: a new drag, a paused game or a scene change do not cancel it, and it does
// nothing once the renderer is gone.
//
// Content fields: _maxOrder, _maxLayerName.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

class Dragger;
namespace engine {
class SpriteRenderer;
}

class ChangeOrderInLayerWhenDragging : public engine::Component {
    ZERBIN_COMPONENT(ChangeOrderInLayerWhenDragging)
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    int _maxOrder = 0;
    std::string _maxLayerName;

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<Dragger> _dragger;
    int _defaultOrder = 0;
    int _defaultLayerId = 0;
};
