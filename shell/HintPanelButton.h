#pragma once
// The level display's hint button: opens a copy of the hint panel over the display, unless a
// panel is already open. The screen canvas takes this over once it exists.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

class HintPanelButton : public engine::Component {
    ZERBIN_COMPONENT(HintPanelButton)
public:
    // The open panel, or nullptr when one was open already or nothing is set.
    engine::GameObject* ButtonHints();

    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    engine::Ref<engine::GameObject> _hintPanelPrefab;  // the hidden panel the copies are made from
    engine::Ref<engine::Transform> _parent;            // where the copies go
};
