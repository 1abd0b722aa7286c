/*
 * Enters the header's component types in the engine's registry, one macro line for each.
 */
#include "foundation/helpers/PlainComponents.h"

#include "engine/Registry.h"

ZERBIN_REGISTER_COMPONENT(IOS14Support)
ZERBIN_REGISTER_COMPONENT(ChangeSortingLayers)
ZERBIN_REGISTER_COMPONENT(UIState)
ZERBIN_REGISTER_COMPONENT(InputSystemWarning)
ZERBIN_REGISTER_COMPONENT(EditorPopUp)
