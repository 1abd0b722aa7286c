#pragma once
// The demonstration scenes hold several classes of one short name (a game manager, a UI
// controller, an information popup per demo). Their components are registered under their
// full dotted names so that content can tell them apart.
#include <string_view>

#include "engine/Component.h"
#include "engine/Registry.h"

// Declares a component's full type name inside its class body.
#define ZERBIN_DEMO_COMPONENT(FULL_NAME)                              \
public:                                                               \
    static constexpr std::string_view TYPE_NAME = FULL_NAME;          \
    std::string_view TypeName() const override { return TYPE_NAME; }

// Registers a component whose type may be qualified; ID names the registration.
#define ZERBIN_DEMO_REGISTER(ID, T)                                                             \
    namespace {                                                                                 \
    const bool zerbinDemoRegistered_##ID =                                                      \
        (::engine::ComponentRegistry::Register(T::TYPE_NAME, [] { return std::make_unique<T>(); }), true); \
    }
