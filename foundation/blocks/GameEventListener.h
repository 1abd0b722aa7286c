#pragma once
// Answers a game event channel with the response wired in content, while enabled.
#include <memory>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "foundation/blocks/GameEvent.h"

class GameEventListener : public engine::Component {
    ZERBIN_COMPONENT(GameEventListener)
public:
    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& f) override;

    void OnEventRaised();

    std::shared_ptr<GameEvent> gameEvent;
    engine::SerializedEvent<> response;
};
