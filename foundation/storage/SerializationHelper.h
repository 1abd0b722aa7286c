#pragma once
// JSON, gzip, Base64, TripleDES and Base64 again: the storage envelope for values of type T.
#include "foundation/storage/BasicSerializationHelper.h"
#include "foundation/storage/Crypto.h"
#include "foundation/storage/GZip.h"

namespace Tavio::TavioLibs::Utils {

template <class T>
class SerializationHelper : public detail::BasicSerializationHelper<T, Crypto, GZip> {};

}  // namespace Tavio::TavioLibs::Utils
