/*
 * Reads the level-end asset from a content file and answers queries by level id. Characters are
 * stored as comma-separated text and parsed anew on each query, while animations are handed out as
 * a copy of the stored value. A level without characters is an error, but a level without
 * animations is an ordinary case reported through a flag.
 */
#include "characters/LevelEndCharacters.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <utility>

#include "engine/ContentValue.h"
#include "engine/DataAsset.h"
#include "platform/Paths.h"

namespace {

// Where the asset's reader is, for its error messages: "file: field.list[3]".


bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Returns a view into the caller's text, which must outlive it; text made up of blanks gives an
// empty view.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// An optional sign and decimal digits, nothing else, within the int range.
bool ParseWhole(std::string_view s, int& value) {
    // from_chars takes a minus but no plus, so the plus is removed by hand. The check after it
    // rejects "+-5", which would otherwise read as -5.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') return false;
    }
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, value);
    // Both tests are needed: "12a" converts without error but stops before the end, and a number
    // too big for int sets an error.
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::vector<int> LevelEndCharacters::ParseCharacterList(const std::string& list) {
    std::vector<int> result;
    std::string_view rest = Trim(list);
    for (;;) {
        const std::size_t comma = rest.find(',');
        int value = 0;
        // "1, x, +3," gives 1 and 3; the word and the empty piece after the last comma are
        // dropped. An empty list gives an empty result.
        if (ParseWhole(Trim(rest.substr(0, comma)), value)) result.push_back(value);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return result;
}

std::vector<int> LevelEndCharacters::GetLevelEndCharacterList(int levelNo) const {
    auto it = levelEndCharactersDict.find(levelNo);
    if (it == levelEndCharactersDict.end())
        throw LevelEndCharactersError("the level-end characters have no entry for level " + std::to_string(levelNo));
    return ParseCharacterList(it->second);
}

LevelEndCharacterAnim LevelEndCharacters::GetLevelEndCharacterAnimList(int levelNo, bool& containsKey) const {
    auto it = levelEndCharacterAnimDict.find(levelNo);
    containsKey = it != levelEndCharacterAnimDict.end();
    return containsKey ? it->second : LevelEndCharacterAnim{};
}

std::shared_ptr<LevelEndCharacters> LevelEndCharacters::LoadAsset(const std::string& name) {
    static std::map<std::string, std::shared_ptr<LevelEndCharacters>> cache;
    const std::string file = platform::ContentDirectory() + "/resources/" + RESOURCE_FOLDER + "/" + name + ".yaml";
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    auto asset = LoadFile(file);
    // A missing file is not remembered, so one that appears later is still found.
    if (asset) cache[file] = asset;
    return asset;
}

std::shared_ptr<LevelEndCharacters> LevelEndCharacters::LoadFile(const std::string& file) {
    std::error_code ec;
    // With the error code, a failed file query counts as "no such file" instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    auto doc = engine::LoadContentFile(file);
    auto asset = std::make_shared<LevelEndCharacters>();
    engine::DataAssetContext ctx(file);
    // The node refers to the loaded document, so `doc` has to stay alive until the read is done.
    engine::ReadStruct(engine::ContentNode(*doc), [&asset](engine::FieldVisitor& f) { asset->Fields(f); }, ctx);
    return asset;
}
