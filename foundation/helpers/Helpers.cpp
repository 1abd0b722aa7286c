/*
 * Answers pointer questions from the current mouse position, for the user interface by raycast and
 * for the world through the main camera. The last raycast's record and hits stay in static members
 * until the next IsOverUI call.
 */
#include "foundation/helpers/Helpers.h"

#include "engine/Camera.h"
#include "engine/input/Input.h"

bool Helpers::IsOverUI() {
    engine::EventSystem* eventSystem = engine::EventSystem::Current();
    _eventDataCurPos = std::make_unique<engine::PointerEventData>();
    const engine::Vector3 pointer = engine::Input::MousePosition();
    _eventDataCurPos->position = {pointer.x, pointer.y};
    // Replaced before the event system is checked, so hits from an earlier call never linger.
    _results = std::make_unique<std::vector<engine::RaycastResult>>();
    if (!eventSystem) return false;
    eventSystem->RaycastAll(*_eventDataCurPos, *_results);
    return !_results->empty();
}

engine::Vector3 Helpers::GetMousePos() {
    engine::Vector3 world = engine::Camera::Main()->ScreenToWorldPoint(engine::Input::MousePosition());
    world.z = 0;
    return world;
}
