#pragma once
// The level caption ("_LEVEL_X") written into a label for a level number that a level chooses,
// localized as the caption script writes it.
#include "engine/Ref.h"
#include "engine/ui/Text.h"

void WriteLevelCaption(const engine::Ref<engine::TextLabel>& label, int levelNo);
