#pragma once
// A screen of the purchase example with its own canvas: visible while the canvas's object is
// active.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Canvas.h"

namespace DoredUvuraz::InAppPurchaseSystem::Examples {

class UIBase : public engine::Component {
public:
    engine::Canvas* Canvas() const { return _canvas.Get(); }
    bool IsVisible() const { return _canvas && _canvas->GameObject().ActiveSelf(); }
    void SetIsVisible(bool value) {
        if (_canvas) _canvas->GameObject().SetActive(value);
    }

    void Fields(engine::FieldVisitor& f) override { f("_canvas", _canvas); }

protected:
    engine::Ref<engine::Canvas> _canvas;
};

}  // namespace DoredUvuraz::InAppPurchaseSystem::Examples
