/*
 * Maps type names to factories; registering a name again replaces its earlier factory, and
 * creating an unknown name returns null.
 */
#include "engine/Registry.h"

#include <map>

namespace engine {
namespace {
// Built on first use because registrations run during static initialisation, whose order across
// source files is unspecified. The transparent comparator lets string_view lookups avoid building
// a string.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> f;
    return f;
}
}  // namespace

void ComponentRegistry::Register(std::string_view typeName, Factory factory) {
    Factories()[std::string(typeName)] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    auto& f = Factories();
    auto it = f.find(typeName);
    return it == f.end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view typeName) { return Factories().count(typeName) > 0; }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, f] : Factories()) out.push_back(name);
    return out;
}

}  // namespace engine
