#pragma once
// The data asset of one wardrobe item (one per item, made in the content).
#include <string>

#include "state/CharacterTypes.h"

struct ItemSO {
    std::string Name;
    Characters Character{};
    Categories Categorie{};
    int Price = 0;  // in gems
    bool IsDefault = false;
};
