#pragma once
// The older copy of the envelope's cipher stage. It works as the current one but under its
// own pass phrase (the setting ZERBIN_OLD_STORAGE_KEY). No saved value of the game uses it.
#include <string>
#include <string_view>

#include "foundation/storage/EnvelopeCodec.h"

namespace DoredUvuraz::TavioLibs::Utilities {

class Crypto {
public:
    static const std::string& KEY();

    static std::string Encrypt(std::string_view value);
    static std::string Decrypt(std::string_view value);

private:
    static Tavio::TavioLibs::Utils::detail::TripleDesCipher GetTripleDESCryptoServiceProvider();
};

}  // namespace DoredUvuraz::TavioLibs::Utilities
