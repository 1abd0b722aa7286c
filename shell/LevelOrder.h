#pragma once
// The level play order: which level (by id, the number in its scene name "Level" + id) the
// player meets at each play position. A new asset holds the designers' first table; a loaded
// one holds the pairs stored in its content file.
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Fields.h"
#include "shell/LevelOrderDictionary.h"

// A play position that the order lacks, or no order to ask.
class LevelOrderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LevelOrder {
public:
    LevelOrder();

    // The level id at play position `order`; throws LevelOrderError when there is none.
    int GetLevelNo(int order) const;

    // Reads content/resources/<resourcePath>.yaml. Answers nullptr when the file does not
    // exist; throws engine::ContentError naming the file and the field when it is malformed.
    static std::shared_ptr<LevelOrder> Load(const std::string& resourcePath);

    const LevelOrderDictionary& Pairs() const { return levelOrder; }

    void Fields(engine::FieldVisitor& f) { f("levelOrder", levelOrder); }

private:
    LevelOrderDictionary levelOrder;
};
