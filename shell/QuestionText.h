#pragma once
// The level's question, "LEVEL_TEXT_{level id}", written into its label at start.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

class QuestionText : public engine::Component {
    ZERBIN_COMPONENT(QuestionText)
public:
    void Start() override;
    void Fields(engine::FieldVisitor& f) override { f("text", text); }

    engine::Ref<engine::TextLabel> text;
};
