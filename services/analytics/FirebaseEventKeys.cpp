/*
 * Finds a key's name by scanning the table registered for the enumeration.
 */
#include "services/analytics/FirebaseEventKeys.h"

std::string ToString(FirebaseEventKeys key) {
    for (const auto& [name, value] : engine::EnumNames<FirebaseEventKeys>::Get())
        if (value == key) return std::string(name);
    return std::to_string(static_cast<int>(key));
}
