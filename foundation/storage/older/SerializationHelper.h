#pragma once
// The older copy of the envelope pipeline for values of type T.
#include "foundation/storage/BasicSerializationHelper.h"
#include "foundation/storage/older/Crypto.h"
#include "foundation/storage/older/GZip.h"

namespace DoredUvuraz::TavioLibs::Utilities {

template <class T>
class SerializationHelper
    : public Tavio::TavioLibs::Utils::detail::BasicSerializationHelper<T, Crypto, GZip> {};

}  // namespace DoredUvuraz::TavioLibs::Utilities
