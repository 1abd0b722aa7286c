#pragma once
// The data asset of one wardrobe item. Items live in one table per character,
// content/items/<Character>.yaml, by category and item name:
//
//   Shirts:
//     standard: { Price: 0, IsDefault: true }
//     red: { Price: 40 }
//
// and are named "<Character>/<Category>/<item>" (Lily/Shirts/red) where content refers to one.
#include <memory>
#include <string>
#include <vector>

#include "state/CharacterTypes.h"

struct ItemSO {
    std::string Name;
    Characters Character{};
    Categories Categorie{};
    int Price = 0;  // in gems
    bool IsDefault = false;

    // The item "<Character>/<Category>/<item>", loaded once per run; throws engine::ContentError
    // naming the file and the field for a malformed table or an item it does not hold.
    static std::shared_ptr<ItemSO> LoadAsset(const std::string& name);
    // Every item of the character's table, category by category in file order.
    static std::vector<std::shared_ptr<ItemSO>> LoadTable(Characters character);
    static void ClearCache();
};
