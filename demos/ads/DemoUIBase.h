#pragma once
// A screen of the ads demo with its own canvas: visible while the canvas's object is active.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Canvas.h"

namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts {

class DemoUIBase : public engine::Component {
public:
    engine::Canvas* Canvas() const { return _canvas.Get(); }
    bool IsVisible() const;
    void SetIsVisible(bool value);

    void Fields(engine::FieldVisitor& f) override { f("_canvas", _canvas); }

protected:
    engine::Ref<engine::Canvas> _canvas;
};

}  // namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts
