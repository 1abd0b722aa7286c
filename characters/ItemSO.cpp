/*
 * Turns a character's item table file into ItemSO objects and keeps them in a map keyed by
 * character, so that later requests for the same character are served from memory. A lookup by
 * full name goes through the same table and then compares category and item name one by one.
 * Callers get their own vector but share the items in it, so a change made to one item is seen by
 * everyone who holds it.
 */
#include "characters/ItemSO.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/ContentValue.h"
#include "engine/Runtime.h"
#include "engine/render/AssetFiles.h"

ZERBIN_ENGINE_SYSTEM(ItemAssets, ItemSO::ClearCache, ItemSO::ClearCache)

namespace {

using Table = std::vector<std::shared_ptr<ItemSO>>;

// Function-local, so the map is set up on first use, whatever the order in which other static
// objects are built.
std::map<Characters, Table>& Tables() {
    static std::map<Characters, Table> tables;
    return tables;
}

// Exact, case-sensitive match; `value` is written on success only.
template <class E>
bool FromName(const std::string& text, E& value) {
    for (const auto& [name, member] : engine::EnumNames<E>::Get())
        if (name == text) {
            value = member;
            return true;
        }
    return false;
}

Table ReadTable(Characters character) {
    const std::string file = engine::assets::AssetFilePath("items", ToString(character));
    engine::assets::AssetReader reader(file);
    const engine::ContentValue& root = reader.Root(*engine::LoadContentFile(file));
    Table table;
    for (const auto& [categoryName, items] : root.map) {
        Categories category{};
        if (!FromName(categoryName, category)) reader.Fail(categoryName, "not a wardrobe category");
        for (const auto& [itemName, entry] : reader.Map(items, categoryName).map) {
            const std::string field = engine::assets::Field(categoryName, itemName);
            reader.OnlyKeys(entry, {"Price", "IsDefault"}, field);
            auto item = std::make_shared<ItemSO>();
            item->Name = itemName;
            item->Character = character;
            item->Categorie = category;
            const float price = reader.NonNegative(reader.Required(entry, "Price", field), engine::assets::Field(field, "Price"));
            // NaN fails the first test because it differs from itself, infinity fails the second.
            // The cap also keeps the cast to int in range: 40 passes, 2.5 and 2e9 do not.
            if (price != std::floor(price) || price > 1e9f)
                reader.Fail(engine::assets::Field(field, "Price"), "expected a whole number of gems");
            item->Price = static_cast<int>(price);
            if (const engine::ContentValue* d = reader.Optional(entry, "IsDefault"))
                item->IsDefault = reader.Bool(*d, engine::assets::Field(field, "IsDefault"));
            table.push_back(std::move(item));
        }
    }
    return table;
}

}  // namespace

std::vector<std::shared_ptr<ItemSO>> ItemSO::LoadTable(Characters character) {
    auto& tables = Tables();
    if (auto it = tables.find(character); it != tables.end()) return it->second;
    Table table = ReadTable(character);
    // Not reached when the read throws, so a malformed table is not cached and the next call reads
    // the file again.
    tables[character] = table;
    return table;
}

std::shared_ptr<ItemSO> ItemSO::LoadAsset(const std::string& name) {
    const std::size_t first = name.find('/');
    const std::size_t second = first == std::string::npos ? first : name.find('/', first + 1);
    Characters character{};
    if (second == std::string::npos || !FromName(name.substr(0, first), character))
        throw engine::ContentError("item \"" + name + "\": expected <Character>/<Category>/<item> (Lily, DrWorry, Jenny)");
    // For Lily/Shirts/red the slashes are at 4 and 11: the category is the 6 characters from 5,
    // the item name starts at 12.
    const std::string category = name.substr(first + 1, second - first - 1);
    const std::string itemName = name.substr(second + 1);
    for (const auto& item : LoadTable(character))
        if (ToString(item->Categorie) == category && item->Name == itemName) return item;
    throw engine::ContentError(engine::assets::AssetFilePath("items", ToString(character)) + ": no item " + category +
                               "." + itemName + " (asked for \"" + name + "\")");
}

// Items held elsewhere outlive this, but the next load makes new objects, so pointers from before
// and after it differ.
void ItemSO::ClearCache() { Tables().clear(); }
