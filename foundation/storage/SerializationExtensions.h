/*
 * Fixes the sealing argument of SerializationHelper to true for both directions, so that callers
 * cannot write a value with one choice and read it back with the other.
 */
#pragma once
// The whole envelope pipeline with sealing switched on.
#include <optional>
#include <string>
#include <string_view>

#include "foundation/storage/SerializationHelper.h"

namespace Tavio::TavioLibs::Utils {

class SerializationExtensions {
public:
    template <class T>
    static std::optional<std::string> Serialize(const T& value) {
        return SerializationHelper<T>::Serialize(value, true);
    }

    template <class T>
    static T Deserialize(std::string_view data) {
        return SerializationHelper<T>::Deserialize(data, true);
    }
};

}  // namespace Tavio::TavioLibs::Utils
