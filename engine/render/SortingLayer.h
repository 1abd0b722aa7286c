#pragma once
// Named sorting layers, drawn back to front in list order. Layer ids are stable per name:
// "Default" is 0, the others are numbered from 1 in list order.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    // The layers back to front (default: Back1, Default, Front1, Front2).
    static const std::vector<std::string>& Layers();
    // Replaces the list; "Default" is added at the front when missing.
    static void SetLayers(std::vector<std::string> backToFront);
    // The id of a layer name, or -1 when there is no such layer.
    static int NameToID(std::string_view name);
    // The name of a layer id, or "" when there is none.
    static std::string IDToName(int id);
    // The drawing rank of a layer id (higher draws later); -1 for an unknown id.
    static int GetLayerValueFromID(int id);
    static bool IsValid(int id) { return GetLayerValueFromID(id) >= 0; }
};

}  // namespace engine
