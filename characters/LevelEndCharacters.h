#pragma once
// Which characters the success screen shows beside a level's ending lines, and the animations
// they play there, by level id (not play position). A data asset under
// content/resources/LevelEndCharacters/:
//
//   levelEndCharactersDict:          # level id -> character indices, comma-separated
//     keyData: [1, 152]
//     valueData: ["1", "1, 3"]
//   levelEndCharacterAnimDict:       # level id -> animations of the levels that have any
//     keyData: [152]
//     valueData:
//       - Infos:
//           - { CharIndex: 3, Rac: Bobba152, AnimName: level152_bobba_happy }
//
// A character index is a key of the success screen's character dictionaries; a single index
// of 0 or less means that no character is shown.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Fields.h"
#include "engine/animation/AnimatorController.h"
#include "foundation/blocks/SerializedDictionary.h"

// A level id that the character table lacks.
class LevelEndCharactersError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

struct LevelEndCharacterAnimInfo {
    int CharIndex = 0;
    std::shared_ptr<engine::AnimatorController> Rac;
    std::string AnimName;

    void Fields(engine::FieldVisitor& f) {
        f("CharIndex", CharIndex);
        f("Rac", Rac);
        f("AnimName", AnimName);
    }
};

struct LevelEndCharacterAnim {
    std::vector<LevelEndCharacterAnimInfo> Infos;

    void Fields(engine::FieldVisitor& f) { f("Infos", Infos); }
};

class LevelEndCharacterListDictionary : public SerializedDictionary<int, std::string> {};
class LevelEndCharacterAnimListDictionary : public SerializedDictionary<int, LevelEndCharacterAnim> {};

class LevelEndCharacters {
public:
    static constexpr const char* RESOURCE_FOLDER = "LevelEndCharacters";

    // The character indices of level `levelNo`: the stored list split at commas, each piece
    // trimmed, pieces that are not whole numbers skipped. Throws LevelEndCharactersError for a
    // level the table lacks.
    std::vector<int> GetLevelEndCharacterList(int levelNo) const;
    // The level's animations, with `containsKey` telling whether it has any (an empty value
    // when not).
    LevelEndCharacterAnim GetLevelEndCharacterAnimList(int levelNo, bool& containsKey) const;

    // The list parsing on its own.
    static std::vector<int> ParseCharacterList(const std::string& list);

    // content/resources/LevelEndCharacters/<name>.yaml, loaded once per file. nullptr when the
    // file does not exist; throws engine::ContentError naming the file and field when it is
    // malformed.
    static std::shared_ptr<LevelEndCharacters> LoadAsset(const std::string& name);
    // The asset in `file`, read afresh; nullptr when the file does not exist.
    static std::shared_ptr<LevelEndCharacters> LoadFile(const std::string& file);

    void Fields(engine::FieldVisitor& f) {
        f("levelEndCharactersDict", levelEndCharactersDict);
        f("levelEndCharacterAnimDict", levelEndCharacterAnimDict);
    }

private:
    LevelEndCharacterListDictionary levelEndCharactersDict;
    LevelEndCharacterAnimListDictionary levelEndCharacterAnimDict;
};
