#pragma once
// Creates components by type name, for content files. Each component class registers once in
// its own .cpp file with ZERBIN_REGISTER_COMPONENT(Type).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static void Register(std::string_view typeName, Factory factory);
    static std::unique_ptr<Component> Create(std::string_view typeName);
    static bool Has(std::string_view typeName);
    static std::vector<std::string> Names();
};

}  // namespace engine

#define ZERBIN_REGISTER_COMPONENT(T)                                                      \
    namespace {                                                                           \
    const bool zerbinRegistered_##T = (::engine::ComponentRegistry::Register(             \
                                           T::TYPE_NAME, [] { return std::make_unique<T>(); }), \
                                       true);                                             \
    }
