#pragma once
// Null tests that also see engine objects that have been destroyed.
#include <memory>
#include <type_traits>

#include "engine/Ref.h"

namespace DoredUvuraz::LocalizationSystem::Core {

struct Extensions {
    template <class T>
    static bool IsNull(const T* object) {
        if (!object) return true;
        if constexpr (std::is_base_of_v<engine::Living, T>) return !object->Alive();
        else return false;
    }
    template <class T>
    static bool IsNull(const engine::Ref<T>& object) {
        return !object.Alive();
    }
    template <class T>
    static bool IsNull(const std::shared_ptr<T>& object) {
        return IsNull(object.get());
    }
};

}  // namespace DoredUvuraz::LocalizationSystem::Core
