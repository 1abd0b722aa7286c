#pragma once
// A parsed content document: scalars, lists and maps, kept in memory so that a scene loaded
// again (a reload after a fail) is built without parsing its file again.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Fields.h"

namespace engine {

struct ContentValue {
    enum class Kind { Null, Scalar, Sequence, Map };
    Kind kind = Kind::Null;
    std::string scalar;
    std::vector<ContentValue> items;                          // Sequence
    std::vector<std::pair<std::string, ContentValue>> map;    // Map, in file order
    int line = 0;                                             // 1-based line in its file

    const ContentValue* Find(std::string_view key) const {
        for (auto& [k, v] : map)
            if (k == key) return &v;
        return nullptr;
    }
};

// Parses a YAML file into a document; throws ContentError naming the file on a syntax error.
// Parsed files are cached by path.
std::shared_ptr<const ContentValue> LoadContentFile(const std::string& path);
// Parses YAML text (tests, fuzzing); `name` is used in error messages.
ContentValue ParseContentText(const std::string& text, const std::string& name);
void ClearContentCache();

// A FieldNode over a document value.
class ContentNode : public FieldNode {
public:
    explicit ContentNode(const ContentValue& v) : _v(v) {}
    bool IsNull() const override { return _v.kind == ContentValue::Kind::Null; }
    bool IsScalar() const override { return _v.kind == ContentValue::Kind::Scalar; }
    bool IsSequence() const override { return _v.kind == ContentValue::Kind::Sequence; }
    bool IsMap() const override { return _v.kind == ContentValue::Kind::Map; }
    std::string Scalar() const override { return _v.scalar; }
    std::size_t Size() const override {
        return IsSequence() ? _v.items.size() : IsMap() ? _v.map.size() : 0;
    }
    std::unique_ptr<FieldNode> At(std::size_t i) const override;
    std::unique_ptr<FieldNode> Get(std::string_view key) const override;
    std::vector<std::string> Keys() const override;
    const ContentValue& Value() const { return _v; }

private:
    const ContentValue& _v;
};

}  // namespace engine
