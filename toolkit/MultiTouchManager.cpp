/*
 * Pairs the start and end of each touch by finger id and logs the object it began on. Update adds
 * a map entry when a touch lands on a collider and removes it when that touch ends or is
 * cancelled.
 */
#include "toolkit/MultiTouchManager.h"

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "toolkit/TouchTargets.h"

void MultiTouchManager::Update() {
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.phase == engine::TouchPhase::Began) {
            engine::Collider2D* hit = engine::Physics2D::OverlapPoint(TouchTargets::WorldPoint(touch));
            if (!hit) continue;
            engine::GameObject& object = hit->GameObject();
            _touches[touch.fingerId] = {engine::Ref<engine::GameObject>(object), object.Name()};
            engine::Log::Info("Touch Began on: " + object.Name());
        } else if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            auto it = _touches.find(touch.fingerId);
            // A touch that began on no collider has no entry, so its end is not logged.
            if (it == _touches.end()) continue;
            engine::GameObject* object = it->second.object.Get();
            // The name is copied out before the erase, which destroys the entry holding the
            // fallback.
            std::string name = object ? object->Name() : it->second.name;
            _touches.erase(it);
            engine::Log::Info("Touch Ended on: " + name);
        }
    }
}

ZERBIN_REGISTER_COMPONENT(MultiTouchManager)
