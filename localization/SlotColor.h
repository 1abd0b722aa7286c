#pragma once
// A colour attached to a phrase slot, read at the moment it is applied (a value asset's current
// run-time value). Modules that own colour assets register their slot type as a SlotColor.
#include <functional>

#include "engine/Math.h"

namespace DoredUvuraz::LocalizationSystem::Core {

struct SlotColor {
    std::function<engine::Color()> RuntimeValue;
};

}  // namespace DoredUvuraz::LocalizationSystem::Core
