#pragma once
// The JSON stage of the storage envelope: values in the compact default form (no spaces),
// and strict reading back into a type.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "foundation/storage/StorageErrors.h"

namespace Tavio::TavioLibs::Utils::detail {

// How reading into an existing object creates nested objects: reusing what the target holds,
// or replacing it.
struct JsonSerializerSettings {
    bool reuseExistingObjects = false;
};

template <class T>
struct IsNullable : std::false_type {};
template <class U>
struct IsNullable<std::optional<U>> : std::true_type {};
template <class U>
struct IsNullable<std::shared_ptr<U>> : std::true_type {};
template <class U>
struct IsNullable<std::unique_ptr<U>> : std::true_type {};

// True for an empty optional or pointer, which serialises to no text at all.
template <class T>
bool IsNullReference(const T& value) {
    if constexpr (IsNullable<T>::value) {
        return !value;
    } else {
        (void)value;
        return false;
    }
}

// Compact text; besides quotation mark, backslash and control characters, the characters
// U+0085, U+2028 and U+2029 are escaped, as in the stored format.
std::string DumpJson(const nlohmann::json& value);

// Raises JsonReadException for text that is not JSON.
nlohmann::json ParseJson(std::string_view text);

template <class T>
std::string ToJsonText(const T& value) {
    return DumpJson(nlohmann::json(value));
}

// Reads a JSON value as T: a bool only from true or false, an integer only from an integral
// number within T's range, anything else as the JSON library converts it. Raises
// JsonReadException when the value does not fit.
template <class T>
T FromJson(const nlohmann::json& value) {
    try {
        if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean()) throw JsonReadException("JSON value is not true or false");
            return value.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            bool fits = false;
            if (value.is_number_unsigned()) {
                fits = std::in_range<T>(value.get<std::uint64_t>());
            } else if (value.is_number_integer()) {
                fits = std::in_range<T>(value.get<std::int64_t>());
            }
            if (!fits) throw JsonReadException("JSON value is not an integer in range");
            return value.get<T>();
        } else {
            return value.get<T>();
        }
    } catch (const nlohmann::json::exception& e) {
        throw JsonReadException(e.what());
    }
}

template <class T>
void PopulateFromJson(const nlohmann::json& value, T& target,
                      const JsonSerializerSettings& settings) {
    try {
        if (settings.reuseExistingObjects) {
            value.get_to(target);
        } else {
            target = value.get<T>();
        }
    } catch (const nlohmann::json::exception& e) {
        throw JsonReadException(e.what());
    }
}

}  // namespace Tavio::TavioLibs::Utils::detail
