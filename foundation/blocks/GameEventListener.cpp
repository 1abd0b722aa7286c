/*
 * Registers the component with its channel on enabling, removes it on disabling, and passes each
 * raise on to the response.
 */
#include "foundation/blocks/GameEventListener.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"

ZERBIN_REGISTER_COMPONENT(GameEventListener)

void GameEventListener::Fields(engine::FieldVisitor& f) {
    f("gameEvent", gameEvent);
    f("response", response);
}

void GameEventListener::OnEnable() {
    if (!gameEvent) {
        engine::Log::Error("GameEventListener on '" + GameObject().Name() + "' has no game event to listen to.");
        return;
    }
    gameEvent->RegisterListener(this);
}

void GameEventListener::OnDisable() {
    // Uses the channel held now, so replacing gameEvent while enabled would leave the registration
    // on the old one.
    if (gameEvent) gameEvent->UnregisterListener(this);
}

void GameEventListener::OnEventRaised() { response.Invoke(); }
