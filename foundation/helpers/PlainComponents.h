#pragma once
// Components without behaviour that scenes may carry.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

class IOS14Support : public engine::Component {
    ZERBIN_COMPONENT(IOS14Support)
};

class ChangeSortingLayers : public engine::Component {
    ZERBIN_COMPONENT(ChangeSortingLayers)
};

class UIState : public engine::Component {
    ZERBIN_COMPONENT(UIState)
public:
    void Fields(engine::FieldVisitor& f) override { f("logScroller", logScroller); }
    engine::Ref<engine::Component> logScroller;  // the log view of a debugging screen
};

class InputSystemWarning : public engine::Component {
    ZERBIN_COMPONENT(InputSystemWarning)
};

class EditorPopUp : public engine::Component {
    ZERBIN_COMPONENT(EditorPopUp)
};
