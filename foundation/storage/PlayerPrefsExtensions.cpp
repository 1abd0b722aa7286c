#include "foundation/storage/PlayerPrefsExtensions.h"

namespace Tavio::TavioLibs::Utils {

std::string PlayerPrefsExtensions::StoredKey(std::string_view key) {
    return *SerializationHelper<std::string>::Serialize(std::string(key));
}

}  // namespace Tavio::TavioLibs::Utils
