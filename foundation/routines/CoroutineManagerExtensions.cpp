/*
 * Routes start and stop requests to one of two hosts: the live owner if there is one, else the
 * shared CoroutineManager. Both methods choose in the same order, so a routine has to be stopped
 * with the owner it was started with.
 */
#include "foundation/routines/CoroutineManagerExtensions.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "foundation/routines/CoroutineManager.h"

namespace DoredUvuraz::TavioLibs::Utilities {

engine::RoutineHandle CoroutineManagerExtensions::StartCoroutine(engine::Routine routine,
                                                                 engine::Ref<engine::Component> owner) {
    if (engine::Component* host = owner.Get()) return host->StartCoroutine(std::move(routine));
    if (CoroutineManager* shared = CoroutineManager::Instance()) return shared->StartCoroutine(std::move(routine));
    engine::Log::Warning("A routine without an owner was not started: the application is quitting.");
    return {};
}

void CoroutineManagerExtensions::StopCoroutine(const engine::RoutineHandle& routine,
                                               engine::Ref<engine::Component> owner) {
    if (engine::Component* host = owner.Get()) {
        host->StopCoroutine(routine);
        return;
    }
    // Tested first because Instance() makes a missing host on demand in the active scene, which
    // needs a running engine.
    if (!engine::Runtime::Exists()) return;
    if (CoroutineManager* shared = CoroutineManager::Instance()) shared->StopCoroutine(routine);
}

}  // namespace DoredUvuraz::TavioLibs::Utilities
