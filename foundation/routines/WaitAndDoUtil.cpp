/*
 * Wraps a wait and an action in one small routine and starts it on the given component. The two
 * timed variants differ only in the engine wait they pass to WaitThenDo, which makes the checks.
 */
#include "foundation/routines/WaitAndDoUtil.h"

#include <stdexcept>

#include "engine/Log.h"

namespace DoredUvuraz::TavioLibs::Utilities {
namespace {

// Takes both by value: the coroutine frame must own them, since the caller's arguments are gone
// when the wait ends.
engine::Routine WaitThen(engine::RoutineWait wait, std::function<void()> action) {
    co_await wait;
    action();
}

}  // namespace

engine::RoutineHandle WaitAndDoUtil::WaitThenDo(const engine::Ref<engine::Component>& mono, engine::RoutineWait wait,
                                                std::function<void()> action) {
    // A reference that was never given throws here; one whose object has been destroyed passes and
    // is caught by Get() below.
    if (!mono.Raw()) throw std::invalid_argument("WaitAndDo: the component must be given");
    if (!action) throw std::invalid_argument("WaitAndDo: the action must be given");
    engine::Component* host = mono.Get();
    if (!host) {
        engine::Log::Error("WaitAndDo: the component has been destroyed; nothing was started.");
        return {};
    }
    return host->StartCoroutine(WaitThen(std::move(wait), std::move(action)));
}

engine::RoutineHandle WaitAndDoUtil::WaitAndDo(engine::Ref<engine::Component> mono, float waitTime, std::function<void()> action) {
    return WaitThenDo(mono, engine::WaitForSeconds(waitTime), std::move(action));
}

engine::RoutineHandle WaitAndDoUtil::WaitAndDoRealtime(engine::Ref<engine::Component> mono, float waitTime,
                                                       std::function<void()> action) {
    return WaitThenDo(mono, engine::WaitForSecondsRealtime(waitTime), std::move(action));
}

}  // namespace DoredUvuraz::TavioLibs::Utilities
