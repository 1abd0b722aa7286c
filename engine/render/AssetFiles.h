#pragma once
// Shared helpers of the asset loaders: safe asset paths under the content directory, and
// reading typed values from a content document with errors that name the file and field.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ContentValue.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace engine::assets {

// content/<folder>/<name>.yaml. Names may hold sub-folders ("lily/head") but never leave the
// folder: empty names, "..", absolute paths, backslashes and control characters are
// ContentErrors.
std::string AssetFilePath(const std::string& folder, const std::string& name);

class AssetReader {
public:
    explicit AssetReader(std::string file) : _file(std::move(file)) {}
    const std::string& File() const { return _file; }

    [[noreturn]] void Fail(std::string_view field, std::string_view message) const;
    // The map at the document root; an empty file counts as an empty map.
    const ContentValue& Root(const ContentValue& doc) const;
    const ContentValue* Optional(const ContentValue& map, std::string_view key) const;
    const ContentValue& Required(const ContentValue& map, std::string_view key, std::string_view field) const;
    // Fails on keys of `map` that are not in `known`.
    void OnlyKeys(const ContentValue& map, std::initializer_list<std::string_view> known, std::string_view at) const;

    std::string Text(const ContentValue& v, std::string_view field) const;
    float Number(const ContentValue& v, std::string_view field) const;
    // A number that is 0 or more.
    float NonNegative(const ContentValue& v, std::string_view field) const;
    bool Bool(const ContentValue& v, std::string_view field) const;
    Vector2 Vec2(const ContentValue& v, std::string_view field) const;
    const ContentValue& List(const ContentValue& v, std::string_view field) const;
    const ContentValue& Map(const ContentValue& v, std::string_view field) const;

private:
    std::string _file;
};

// Joins a parent field and a child ("states[2]" + "length").
std::string Field(std::string_view parent, std::string_view child);
std::string Index(std::string_view list, std::size_t i);

}  // namespace engine::assets
