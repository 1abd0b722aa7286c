/*
 * Turns the character and category names of a gift into enumeration values, then asks
 * PlayerPrefsManager whether the item is owned or records it as bought. Both operations resolve
 * names the same way, and neither reaches the saved state with an unresolved one.
 */
#include "store/StoreGiftItem.h"

#include "engine/Log.h"
#include "state/PlayerPrefsManager.h"

std::optional<Characters> StoreGiftItem::CharacterValue() const {
    // The match is exact, and a character missing from this list resolves to none.
    for (Characters c : {Characters::Lily, Characters::DrWorry, Characters::Jenny})
        if (ToString(c) == Character) return c;
    return std::nullopt;
}

std::optional<Categories> StoreGiftItem::CategorieValue() const {
    // Relies on the categories running without gaps from 0 to Costumes; one added after Costumes
    // would not be found.
    for (int i = 0; i <= static_cast<int>(Categories::Costumes); ++i)
        if (ToString(static_cast<Categories>(i)) == Categorie) return static_cast<Categories>(i);
    return std::nullopt;
}

bool StoreGiftItem::IsBought(std::optional<Characters> as) const {
    // When `as` is given, the Character text is not read at all.
    const std::optional<Characters> character = as ? as : CharacterValue();
    const std::optional<Categories> category = CategorieValue();
    // An item the content names wrongly can never be given, so it counts as owned.
    if (!character || !category) return true;
    return PlayerPrefsManager::IsItemBought(*character, *category, Name);
}

void StoreGiftItem::Buy(std::optional<Characters> as) const {
    const std::optional<Characters> character = as ? as : CharacterValue();
    const std::optional<Categories> category = CategorieValue();
    if (!character || !category) {
        engine::Log::Error("StoreGiftItem: unknown character or category for item \"" + Name + "\": " + Character +
                           " " + Categorie);
        return;
    }
    PlayerPrefsManager::BuyItem(*character, *category, Name);
}
