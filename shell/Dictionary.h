#pragma once
// The wardrobe's map from a character to a scene object: for one category, each character's
// panel of item cells. A character without the category has no entry.
//
//   _characterShirts:
//     keyData: [Lily, DrWorry, Jenny]
//     valueData: [/Customization/Panels/Shirts/Lily, ...]
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "foundation/blocks/SerializedDictionary.h"
#include "state/CharacterTypes.h"

class Dictionary : public SerializedDictionary<Characters, engine::Ref<engine::GameObject>> {};
