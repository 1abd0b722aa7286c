#pragma once
// The level caption ("_LEVEL_X" with the play position as "level_no"), written each time the
// caption is shown.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

class LevelTextScript : public engine::Component {
    ZERBIN_COMPONENT(LevelTextScript)
public:
    void OnEnable() override;
    void Fields(engine::FieldVisitor& f) override { f("text", text); }

    engine::Ref<engine::TextLabel> text;
};
