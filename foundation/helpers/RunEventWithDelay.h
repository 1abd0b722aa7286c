#pragma once
// Raises its event a while after each enabling: at the end of that frame, or after a wait in
// game time. Deactivating the object first stops the wait and the event is not raised.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Routine.h"

class RunEventWithDelay : public engine::Component {
    ZERBIN_COMPONENT(RunEventWithDelay)
public:
    void OnEnable() override;
    void Fields(engine::FieldVisitor& f) override;

    engine::SerializedEvent<> newEvent;

private:
    engine::Routine RaiseLater();

    bool _endOfFrame = false;
    float _waitTime = 0;
};
