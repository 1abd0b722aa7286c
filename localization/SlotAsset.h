#pragma once
// An object attached to a phrase slot (a sprite, a material, a colour value ...): any content
// asset, typed at run time. Slot objects are named in content by a registered type name and an
// asset name; SlotAssetTypes loads them.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace DoredUvuraz::LocalizationSystem::Core {

struct SlotAsset {
    std::shared_ptr<void> object;
    std::type_index type = typeid(void);
    std::string typeName;  // as registered ("Sprite")
    std::string name;      // the asset's name

    explicit operator bool() const { return object != nullptr; }
    // The object when it is a T, else null.
    template <class T>
    std::shared_ptr<T> As() const {
        if (!object || type != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<T>(object);
    }
    template <class T>
    static SlotAsset Of(std::shared_ptr<T> asset, std::string typeName, std::string name) {
        SlotAsset a;
        if (!asset) return a;
        a.object = std::move(asset);
        a.type = typeid(T);
        a.typeName = std::move(typeName);
        a.name = std::move(name);
        return a;
    }
};

// Asset types that phrase slots may hold, by type name. "Sprite" and "Material" are
// registered from the start; other modules register theirs (A needs a static LoadAsset(name)).
class SlotAssetTypes {
public:
    using Loader = std::function<SlotAsset(const std::string& name)>;
    static void Register(const std::string& typeName, Loader loader);
    template <class A>
    static void Register(const std::string& typeName) {
        Register(typeName, [typeName](const std::string& name) {
            return SlotAsset::Of<A>(A::LoadAsset(name), typeName, name);
        });
    }
    static bool Has(const std::string& typeName);
    // Throws engine::ContentError for an unknown type or a missing asset.
    static SlotAsset Load(const std::string& typeName, const std::string& name);
};

}  // namespace DoredUvuraz::LocalizationSystem::Core
