#pragma once
// A hash map whose pairs travel through content and object copies as two parallel lists,
// `keyData` and `valueData`:
//
//   _levelOrder:
//     keyData: [1, 2, 3]
//     valueData: [17, 4, 9]
//
// After loading, pair i is (keyData[i], valueData[i]) applied in list order: a repeated key
// takes its last value, and entries beyond the shorter list are ignored. Pairs the map held
// before loading are dropped. Before storing (copying), the lists are rebuilt from the map.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Fields.h"

template <class TKey, class TValue>
class SerializedDictionary : public std::unordered_map<TKey, TValue> {
public:
    using KeyType = TKey;
    using ValueType = TValue;

    SerializedDictionary() = default;
    virtual ~SerializedDictionary() = default;
    SerializedDictionary(const SerializedDictionary&) = default;
    SerializedDictionary& operator=(const SerializedDictionary&) = default;

    // Before the engine stores the object: the lists become the map's pairs.
    virtual void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }
    // After the engine has loaded the object: the map becomes the lists' pairs.
    virtual void OnAfterDeserialize() {
        this->clear();
        for (std::size_t i = 0; i < keyData.size() && i < valueData.size(); ++i) (*this)[keyData[i]] = valueData[i];
    }

    // The stored lists as last loaded or stored.
    const std::vector<TKey>& KeyData() const { return keyData; }
    const std::vector<TValue>& ValueData() const { return valueData; }

private:
    template <class S, class>
    friend struct engine::FieldCodec;

    std::vector<TKey> keyData;
    std::vector<TValue> valueData;
};

namespace engine {

template <class S>
concept SerializedDictionaryField =
    std::is_base_of_v<SerializedDictionary<typename S::KeyType, typename S::ValueType>, S>;

namespace detail {

// Forwards to the scene's reading context and remembers the last deferred reference, so that a
// step registered after it runs once every reference read so far has been bound.
class DictionaryReadContext : public LoadContext {
public:
    explicit DictionaryReadContext(LoadContext& inner) : _inner(inner) {}
    std::string Where() const override { return _inner.Where(); }
    void DeferReference(const std::string& path, std::function<std::string(GameObject&)> bind) override {
        lastPath = path;
        _inner.DeferReference(path, std::move(bind));
    }
    void Enter(const std::string& name) override { _inner.Enter(name); }
    void Leave() override { _inner.Leave(); }
    std::string lastPath;

private:
    LoadContext& _inner;
};

}  // namespace detail

template <SerializedDictionaryField S>
struct FieldCodec<S> : FieldCodecDefaults<S> {
    using K = typename S::KeyType;
    using V = typename S::ValueType;

    static void Read(const FieldNode& n, S& v, LoadContext& ctx) {
        detail::DictionaryReadContext reading(ctx);
        v.keyData.clear();
        v.valueData.clear();
        ReadStruct(
            n,
            [&v](FieldVisitor& f) {
                f("keyData", v.keyData);
                f("valueData", v.valueData);
            },
            reading);
        if (reading.lastPath.empty()) {
            v.OnAfterDeserialize();
            return;
        }
        // Values that refer to objects are bound after the whole tree is read.
        ctx.DeferReference(reading.lastPath, [&v](GameObject&) {
            v.OnAfterDeserialize();
            return std::string();
        });
    }
    static void Copy(const S& src, S& dst, CopyContext& ctx) {
        S& source = const_cast<S&>(src);
        source.OnBeforeSerialize();
        FieldCodec<std::vector<K>>::Copy(source.keyData, dst.keyData, ctx);
        FieldCodec<std::vector<V>>::Copy(source.valueData, dst.valueData, ctx);
        dst.OnAfterDeserialize();
    }
};

}  // namespace engine
