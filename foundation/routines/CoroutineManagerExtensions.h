#pragma once
// Starts and stops routines on an owner component, or on the shared CoroutineManager host when
// the owner is missing or destroyed.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace DoredUvuraz::TavioLibs::Utilities {

class CoroutineManagerExtensions {
public:
    // Starts `routine` on `owner`, or on CoroutineManager::Instance() when the owner is missing
    // or destroyed; the routine lives as long as its host. Once the host has seen the
    // application quit there is no host: the routine is dropped unstarted and the handle is
    // empty.
    static engine::RoutineHandle StartCoroutine(engine::Routine routine, engine::Ref<engine::Component> owner = nullptr);
    // Stops the routine on `owner`, or on the shared host when the owner is missing or
    // destroyed (nothing when no engine runs or no host can be had).
    static void StopCoroutine(const engine::RoutineHandle& routine, engine::Ref<engine::Component> owner = nullptr);
};

}  // namespace DoredUvuraz::TavioLibs::Utilities
