#pragma once
// Runs an action on a component after a wait in game time or in real time. The routine belongs
// to `mono` and dies with its object.
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace DoredUvuraz::TavioLibs::Utilities {

class WaitAndDoUtil {
public:
    // `waitTime` seconds of game time on `mono`, then `action`. Both are required (a missing
    // one throws std::invalid_argument); a destroyed `mono` starts nothing (logged).
    // Starts on `mono` a routine that waits `wait` and then invokes `action`. Both are required;
    // a destroyed `mono` logs an error and starts nothing.
    static engine::RoutineHandle WaitThenDo(const engine::Ref<engine::Component>& mono, engine::RoutineWait wait,
                                            std::function<void()> action);
    static engine::RoutineHandle WaitAndDo(engine::Ref<engine::Component> mono, float waitTime,
                                           std::function<void()> action);
    // The same with a real-time wait.
    static engine::RoutineHandle WaitAndDoRealtime(engine::Ref<engine::Component> mono, float waitTime,
                                                   std::function<void()> action);
};

}  // namespace DoredUvuraz::TavioLibs::Utilities
