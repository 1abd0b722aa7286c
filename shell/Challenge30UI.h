#pragma once
// The challenge's progress bar in a level: shown only while the challenge runs, with the level
// being played counted as finished and the time left counting down.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/Challenge30Controller.h"

class Challenge30UI : public engine::Component {
    ZERBIN_COMPONENT(Challenge30UI)
public:
    void Start() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Routine Countdown();

    engine::Ref<engine::GameObject> _bg;
    engine::Ref<engine::TextLabel> _timerText;
    engine::Ref<engine::Image> _fillImage;
    engine::Ref<engine::TextLabel> _fillText;
    Challenge30Controller::TimeSpan _remainingTime{0};
};
