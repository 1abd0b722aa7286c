/*
 * Turns YAML text into a tree of ContentValue and keeps the trees of loaded files in a cache by
 * path. Text goes first to the fast subset reader and, if that declines, to yaml-cpp, whose nodes
 * Convert copies into the same form. ContentNode then gives read access to a tree without owning
 * it, so the tree must outlive its nodes. The cache is shared under one mutex, which is not held
 * while a file is read and parsed.
 */
#include "engine/ContentValue.h"

#include "engine/ContentYaml.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace engine {
namespace {

ContentValue Convert(const YAML::Node& n, int depth, const std::string& name) {
    // The root has depth 0, so depth 64 still passes and 65 throws. The limit also bounds the
    // recursion.
    if (depth > 64) throw ContentError(name + ": content nested too deeply");
    ContentValue v;
    // yaml-cpp counts lines from 0.
    v.line = n.Mark().line + 1;
    switch (n.Type()) {
        case YAML::NodeType::Null:
        case YAML::NodeType::Undefined:
            v.kind = ContentValue::Kind::Null;
            break;
        case YAML::NodeType::Scalar:
            v.kind = ContentValue::Kind::Scalar;
            v.scalar = n.Scalar();
            break;
        case YAML::NodeType::Sequence:
            v.kind = ContentValue::Kind::Sequence;
            v.items.reserve(n.size());
            for (const auto& item : n) v.items.push_back(Convert(item, depth + 1, name));
            break;
        case YAML::NodeType::Map:
            v.kind = ContentValue::Kind::Map;
            for (const auto& kv : n) {
                if (!kv.first.IsScalar())
                    throw ContentError(name + ":" + std::to_string(kv.first.Mark().line + 1) +
                                       ": map keys must be plain names");
                std::string key = kv.first.Scalar();
                // The map is a vector, to keep file order, so duplicates have to be searched for.
                for (auto& [k, existing] : v.map)
                    if (k == key)
                        throw ContentError(name + ":" + std::to_string(kv.first.Mark().line + 1) +
                                           ": duplicate key \"" + key + "\"");
                v.map.emplace_back(std::move(key), Convert(kv.second, depth + 1, name));
            }
            break;
    }
    return v;
}

std::mutex g_cacheMutex;
std::map<std::string, std::shared_ptr<const ContentValue>>& Cache() {
    static std::map<std::string, std::shared_ptr<const ContentValue>> c;
    return c;
}

}  // namespace

ContentValue ParseContentText(const std::string& text, const std::string& name) {
    // yaml-cpp is slow; the subset reader handles our content and hands anything else back.
    if (auto doc = ParseYamlSubset(text)) return std::move(*doc);
    // The text is parsed again from its start, so syntax errors are reported from here with their
    // line.
    return ParseContentTextWithYamlCpp(text, name);
}

ContentValue ParseContentTextWithYamlCpp(const std::string& text, const std::string& name) {
    try {
        YAML::Node root = YAML::Load(text);
        return Convert(root, 0, name);
    } catch (const YAML::Exception& e) {
        // Callers need to know only ContentError, not the library's own exceptions.
        throw ContentError(name + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg);
    }
}

std::shared_ptr<const ContentValue> LoadContentFile(const std::string& path) {
    {
        std::lock_guard lock(g_cacheMutex);
        if (auto it = Cache().find(path); it != Cache().end()) return it->second;
    }
    // Binary mode hands the bytes over unchanged, line ends included.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path + ": file not found");
    std::stringstream ss;
    ss << in.rdbuf();
    // A missing file or a failed parse throws before anything is cached, so the next call tries
    // again.
    auto doc = std::make_shared<const ContentValue>(ParseContentText(ss.str(), path));
    std::lock_guard lock(g_cacheMutex);
    // Two threads may both miss and parse the same path. The later one replaces the entry, and the
    // earlier document lives on with its holder.
    Cache()[path] = doc;
    return doc;
}

void ClearContentCache() {
    std::lock_guard lock(g_cacheMutex);
    // Documents still held through a shared_ptr by callers survive this.
    Cache().clear();
}

std::unique_ptr<FieldNode> ContentNode::At(std::size_t i) const {
    // Static because the node returned keeps a reference to it.
    static const ContentValue null;
    if (IsSequence() && i < _v.items.size()) return std::make_unique<ContentNode>(_v.items[i]);
    // For a map this gives the value only; Keys lists the names in the same order.
    if (IsMap() && i < _v.map.size()) return std::make_unique<ContentNode>(_v.map[i].second);
    return std::make_unique<ContentNode>(null);
}

// A missing key gives nullptr, while a key present without a value gives a node whose IsNull is
// true.
std::unique_ptr<FieldNode> ContentNode::Get(std::string_view key) const {
    if (const ContentValue* v = _v.Find(key)) return std::make_unique<ContentNode>(*v);
    return nullptr;
}

std::vector<std::string> ContentNode::Keys() const {
    std::vector<std::string> keys;
    for (auto& [k, v] : _v.map) keys.push_back(k);
    return keys;
}

}  // namespace engine
