#pragma once
// The level display's skip button: shows the skip popup. The screen canvas takes this over
// once it exists.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class SkipPopupButton : public engine::Component {
    ZERBIN_COMPONENT(SkipPopupButton)
public:
    void ButtonSkip();

    void Fields(engine::FieldVisitor& f) override { f("_skipPopup", _skipPopup); }
    void Methods(engine::MethodVisitor& m) override { m("ButtonSkip", [this] { ButtonSkip(); }); }

private:
    engine::Ref<engine::GameObject> _skipPopup;
};
