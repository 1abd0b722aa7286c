#pragma once
// A wardrobe item a store popup gives away, as the popup's content names it: the character,
// the category and the item name (the names of the wardrobe's enumerations).
#include <optional>
#include <string>

#include "engine/Fields.h"
#include "state/CharacterTypes.h"

struct StoreGiftItem {
    std::string Name;
    std::string Character = "Lily";
    std::string Categorie = "Shirts";

    // None when the content names no such character or category (logged by the caller).
    std::optional<Characters> CharacterValue() const;
    std::optional<Categories> CategorieValue() const;
    // Owned: bought under its character, or under `as` when given.
    bool IsBought(std::optional<Characters> as = std::nullopt) const;
    void Buy(std::optional<Characters> as = std::nullopt) const;

    void Fields(engine::FieldVisitor& f) {
        f("Name", Name);
        f("Character", Character);
        f("Categorie", Categorie);
    }
};
