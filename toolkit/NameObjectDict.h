#pragma once
// A dictionary from an object's name to a scene object, filled in the scene:
//
//   _trashes:
//     keyData: [Can, Bottle]
//     valueData: [/Bin/Can, /Bin/Bottle]
//
// A name that is not a key is an error of the scene content.
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "foundation/blocks/SerializedDictionary.h"

class NameObjectDict : public SerializedDictionary<std::string, engine::Ref<engine::GameObject>> {};
