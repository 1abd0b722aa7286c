/*
 * Turns asset names into YAML paths under the content directory and reads typed values out of a
 * parsed content document. Problems are thrown as ContentError; those from an AssetReader carry
 * the file and a field path, which callers build with Field and Index as they descend. A loader
 * usually takes the map from Root, rejects stray keys with OnlyKeys, fetches values through
 * Optional or Required, and hands them to a typed reader such as Number or Vec2.
 */
#include "engine/render/AssetFiles.h"

#include <charconv>
#include <cmath>

#include "platform/Paths.h"

namespace engine::assets {

std::string AssetFilePath(const std::string& folder, const std::string& name) {
    // Throws, so each check below may rely on the ones before it; name.front() needs the name to
    // be non-empty.
    auto bad = [&](const char* why) {
        throw ContentError(folder + " asset \"" + name + "\": " + why);
    };
    if (name.empty()) bad("empty name");
    if (name.front() == '/') bad("absolute paths are not asset names");
    // Read as unsigned char, because bytes of 0x80 and up in a UTF-8 name could be negative as
    // plain char and look like control characters.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '\\') bad("name holds a character that file names cannot");
    std::string_view rest = name;
    // Checks one path part per turn: "lily/head" gives "lily", then "head", where no slash is left
    // and the loop stops. "a//b" fails on its empty middle part.
    while (!rest.empty()) {
        auto slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        if (part.empty() || part == "." || part == "..") bad("name must not leave its folder");
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
        // After "lily/" nothing remains, and the loop would end without looking at the empty last
        // part.
        if (rest.empty()) bad("name ends with a slash");
    }
    return platform::ContentDirectory() + "/" + folder + "/" + name + ".yaml";
}

std::string Field(std::string_view parent, std::string_view child) {
    if (parent.empty()) return std::string(child);
    return std::string(parent) + "." + std::string(child);
}

std::string Index(std::string_view list, std::size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

void AssetReader::Fail(std::string_view field, std::string_view message) const {
    throw ContentError(_file + ": " + std::string(field.empty() ? "(file)" : field) + ": " + std::string(message));
}

const ContentValue& AssetReader::Root(const ContentValue& doc) const {
    // Static because a reference to it is returned and must outlive the call.
    static const ContentValue empty{ContentValue::Kind::Map, {}, {}, {}, 0};
    if (doc.kind == ContentValue::Kind::Null) return empty;
    if (doc.kind != ContentValue::Kind::Map) Fail("", "expected a map of fields");
    return doc;
}

const ContentValue* AssetReader::Optional(const ContentValue& map, std::string_view key) const {
    const ContentValue* v = map.Find(key);
    // A key with a null value counts as absent, so Required reports it as missing and optional
    // fields keep their defaults.
    return v && v->kind != ContentValue::Kind::Null ? v : nullptr;
}

const ContentValue& AssetReader::Required(const ContentValue& map, std::string_view key,
                                          std::string_view field) const {
    const ContentValue* v = Optional(map, key);
    if (!v) Fail(field, "missing");
    return *v;
}

void AssetReader::OnlyKeys(const ContentValue& map, std::initializer_list<std::string_view> known,
                           std::string_view at) const {
    // Without this check a misspelt optional key would be ignored silently and its default used.
    for (auto& [key, value] : map.map) {
        bool ok = false;
        for (auto k : known) ok = ok || k == key;
        if (!ok) Fail(Field(at, key), "unknown field");
    }
}

std::string AssetReader::Text(const ContentValue& v, std::string_view field) const {
    if (v.kind != ContentValue::Kind::Scalar) Fail(field, "expected a single value");
    return v.scalar;
}

float AssetReader::Number(const ContentValue& v, std::string_view field) const {
    std::string s = Text(v, field);
    double d = 0;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    // std::from_chars does not accept a leading plus sign, so it is stepped over here.
    if (b != e && *b == '+') ++b;
    auto r = std::from_chars(b, e, d);
    // Comparing r.ptr with the end rejects trailing text such as "12px". from_chars also parses
    // "inf" and "nan", hence isfinite, and the limit of 3.0e38 keeps the narrowing to float within
    // range.
    if (s.empty() || r.ec != std::errc() || r.ptr != e || !std::isfinite(d) || std::fabs(d) > 3.0e38)
        Fail(field, "expected a number, got \"" + s + "\"");
    return static_cast<float>(d);
}

float AssetReader::NonNegative(const ContentValue& v, std::string_view field) const {
    float f = Number(v, field);
    if (f < 0) Fail(field, "must not be negative");
    return f;
}

bool AssetReader::Bool(const ContentValue& v, std::string_view field) const {
    std::string s = Text(v, field);
    if (s == "true" || s == "True") return true;
    if (s == "false" || s == "False") return false;
    Fail(field, "expected true or false, got \"" + s + "\"");
}

Vector2 AssetReader::Vec2(const ContentValue& v, std::string_view field) const {
    if (v.kind != ContentValue::Kind::Sequence || v.items.size() != 2) Fail(field, "expected a list of 2 numbers");
    // Braced initialisers run left to right, so when both items are wrong the error names item 0.
    return {Number(v.items[0], Index(field, 0)), Number(v.items[1], Index(field, 1))};
}

// Returns its own argument, so a caller can chain the call or use it purely as a check and drop
// the result. Map works the same way.
const ContentValue& AssetReader::List(const ContentValue& v, std::string_view field) const {
    if (v.kind != ContentValue::Kind::Sequence) Fail(field, "expected a list");
    return v;
}

const ContentValue& AssetReader::Map(const ContentValue& v, std::string_view field) const {
    if (v.kind != ContentValue::Kind::Map) Fail(field, "expected a map");
    return v;
}

}  // namespace engine::assets
