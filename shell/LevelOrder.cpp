/*
 * Maps play positions to level ids, either from a built-in table or from a content file. The
 * constructor fills the built-in table; Load constructs such an object and then reads the file's
 * fields into it. Because of that, Load has to reject empty content itself, or the built-in pairs
 * would pass for loaded ones.
 */
#include "shell/LevelOrder.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "engine/ContentValue.h"
#include "engine/DataAsset.h"
#include "platform/Paths.h"

namespace {

constexpr int DEFAULT_TABLE_SIZE = 148;

// The positions of the designers' first table whose level id differs from the position.
constexpr std::pair<int, int> DEFAULT_EXCEPTIONS[] = {
    {1, 157},   {2, 151},   {3, 152},   {4, 1},     {5, 160},   {6, 3},     {7, 6},    {8, 153},
    {13, 154},  {15, 155},  {18, 161},  {38, 164},  {39, 13},   {46, 15},   {134, 156},
    {135, 158}, {136, 159}, {137, 162}, {138, 163}, {139, 165}, {140, 2},   {141, 4},
    {142, 5},   {143, 7},   {144, 8},   {145, 18},  {146, 38},  {147, 39},  {148, 46},
};

}  // namespace

LevelOrder::LevelOrder() {
    for (int position = 1; position <= DEFAULT_TABLE_SIZE; ++position) levelOrder[position] = position;
    // Runs after the identity fill so that the exceptions win: position 4 first gets id 4 and then
    // 1, while position 9 is not listed and keeps 9.
    for (auto [position, id] : DEFAULT_EXCEPTIONS) levelOrder[position] = id;
}

int LevelOrder::GetLevelNo(int order) const {
    auto it = levelOrder.find(order);
    if (it == levelOrder.end())
        throw LevelOrderError("the level play order has no play position " + std::to_string(order));
    return it->second;
}

std::shared_ptr<LevelOrder> LevelOrder::Load(const std::string& resourcePath) {
    const std::string file = platform::ContentDirectory() + "/resources/" + resourcePath + ".yaml";
    std::error_code ec;
    // The error_code overload reports failure without throwing, so a path that cannot be examined
    // also answers nullptr.
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    auto doc = engine::LoadContentFile(file);
    // An empty file (or one without pairs) lost its content; the default table must not stand
    // in for it.
    const auto empty = [&file] { return engine::ContentError(file + ": levelOrder: the level play order is empty"); };
    if (doc->kind == engine::ContentValue::Kind::Null ||
        (doc->kind == engine::ContentValue::Kind::Map && doc->map.empty()))
        throw empty();
    auto asset = std::make_shared<LevelOrder>();
    engine::DataAssetContext ctx(file);
    engine::ReadStruct(engine::ContentNode(*doc), [&asset](engine::FieldVisitor& f) { asset->Fields(f); }, ctx);
    // Catches what the check before reading cannot see: a document that has content but whose
    // levelOrder holds no pairs.
    if (asset->Pairs().empty()) throw empty();
    return asset;
}
