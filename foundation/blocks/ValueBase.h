#pragma once
// A data asset holding one value: InitialValue is stored with the asset, RuntimeValue is the
// current value, reset to InitialValue whenever the asset is loaded.
#include <map>
#include <memory>
#include <string>

#include "engine/ContentValue.h"
#include "engine/Fields.h"
#include "engine/render/AssetFiles.h"

namespace DoredUvuraz::Utilities::ValueTypes {

template <class T>
class ValueBase {
public:
    virtual ~ValueBase() = default;

    T InitialValue{};

    virtual const T& RuntimeValue() const { return _runtimeValue; }
    virtual void SetRuntimeValue(const T& value) { _runtimeValue = value; }
    virtual const T& SerializedValue() const { return InitialValue; }
    // The engine enables the asset when it loads it.
    virtual void OnEnable() { ResetValue(); }
    virtual void ResetValue() { SetRuntimeValue(InitialValue); }

protected:
    // Reads content/<folder>/<name>.yaml ("InitialValue: ...") into a new asset of type A and
    // enables it; throws engine::ContentError naming the file and field.
    template <class A>
    static std::shared_ptr<A> ReadAsset(const std::string& folder, const std::string& name);

private:
    T _runtimeValue{};
};

namespace detail {

// Reading context of a value asset file: values only, no object references.
class ValueAssetContext : public engine::LoadContext {
public:
    explicit ValueAssetContext(std::string file) : _file(std::move(file)) {}
    std::string Where() const override { return _file + ": field InitialValue"; }
    void DeferReference(const std::string&, std::function<std::string(engine::GameObject&)>) override {
        Fail("a value asset cannot refer to scene objects");
    }
    void Enter(const std::string&) override {}
    void Leave() override {}

private:
    std::string _file;
};

}  // namespace detail

template <class T>
template <class A>
std::shared_ptr<A> ValueBase<T>::ReadAsset(const std::string& folder, const std::string& name) {
    const std::string file = engine::assets::AssetFilePath(folder, name);
    engine::assets::AssetReader reader(file);
    const engine::ContentValue& root = reader.Root(*engine::LoadContentFile(file));
    reader.OnlyKeys(root, {"InitialValue"}, "");
    auto asset = std::make_shared<A>();
    if (const engine::ContentValue* v = reader.Optional(root, "InitialValue")) {
        detail::ValueAssetContext ctx(file);
        engine::FieldCodec<T>::Read(engine::ContentNode(*v), asset->InitialValue, ctx);
    }
    asset->OnEnable();
    return asset;
}

}  // namespace DoredUvuraz::Utilities::ValueTypes
