/*
 * Wraps three engine time fields as clock functions built on first use. Each call reads the field
 * at that moment, so a clock held by a routine keeps following the engine.
 */
#include "foundation/routines/TimeHelper.h"

#include "engine/Time.h"

namespace DoredUvuraz::TavioLibs::Utilities {

const ClockFunc& TimeHelper::DeltaTimeFunc() {
    static const ClockFunc f = [] { return engine::Time::deltaTime; };
    return f;
}

const ClockFunc& TimeHelper::UnscaledDeltaTimeFunc() {
    static const ClockFunc f = [] { return engine::Time::unscaledDeltaTime; };
    return f;
}

const ClockFunc& TimeHelper::FixedDeltaTimeFunc() {
    static const ClockFunc f = [] { return engine::Time::fixedDeltaTime; };
    return f;
}

}  // namespace DoredUvuraz::TavioLibs::Utilities
