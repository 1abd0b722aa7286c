/*
 * Registers ProbeLevel so that scene files can name it as a component type.
 */
#include "tests/shell/LevelUITestSupport.h"

#include "engine/Registry.h"

namespace leveluitest {
ZERBIN_REGISTER_COMPONENT(ProbeLevel)
}  // namespace leveluitest
