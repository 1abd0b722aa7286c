#pragma once
// Play position -> level id, stored in content as the parallel lists keyData and valueData.
#include "foundation/blocks/SerializedDictionary.h"

class LevelOrderDictionary : public SerializedDictionary<int, int> {};
