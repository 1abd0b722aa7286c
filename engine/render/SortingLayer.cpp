/*
 * Keeps one process-wide table of sorting layers and translates between names, ids and drawing
 * ranks. A layer's rank is its index in the table, while its id sits at the same index of a
 * parallel vector, so both vectors must grow together. Build replaces the whole table, and lookups
 * go through Layers, which installs the default list if the table is still empty.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace engine {
namespace {

struct LayerTable {
    std::vector<std::string> names;  // back to front
    std::vector<int> ids;            // id of names[i]
};

LayerTable& Table() {
    static LayerTable table;
    return table;
}

void Build(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    LayerTable t;
    int next = 1;
    for (auto& n : names) {
        // A repeated name keeps its first place and uses up no id: A, A, Default, B gives A 1,
        // Default 0, B 2.
        if (std::find(t.names.begin(), t.names.end(), n) != t.names.end()) continue;
        t.ids.push_back(n == "Default" ? 0 : next++);
        t.names.push_back(n);
    }
    Table() = std::move(t);
}

void Install() { Build({"Back1", "Default", "Front1", "Front2"}); }

}  // namespace

ZERBIN_ENGINE_SYSTEM(SortingLayers, Install, Install)

const std::vector<std::string>& SortingLayer::Layers() {
    if (Table().names.empty()) Install();
    return Table().names;
}

void SortingLayer::SetLayers(std::vector<std::string> backToFront) { Build(std::move(backToFront)); }

int SortingLayer::NameToID(std::string_view name) {
    const auto& names = Layers();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return Table().ids[i];
    return -1;
}

std::string SortingLayer::IDToName(int id) {
    int rank = GetLayerValueFromID(id);
    return rank < 0 ? std::string() : Layers()[static_cast<std::size_t>(rank)];
}

int SortingLayer::GetLayerValueFromID(int id) {
    // Called only for its effect of filling an empty table before the ids are read.
    Layers();
    const auto& ids = Table().ids;
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
