#pragma once
// The cipher stage of the storage envelope: UTF-8 text to TripleDES (ECB, PKCS #7) to Base64,
// and back.
#include <string>
#include <string_view>

#include "foundation/storage/EnvelopeCodec.h"

namespace Tavio::TavioLibs::Utils {

class Crypto {
public:
    // The pass phrase the cipher key is derived from: the setting ZERBIN_STORAGE_KEY, looked
    // up once per run (see StoragePassPhrase.h).
    static const std::string& KEY();

    static std::string Encrypt(std::string_view value);
    // Raises FormatException or CryptographicException for text that does not decipher.
    static std::string Decrypt(std::string_view value);

private:
    // A new cipher with the key derived anew from KEY.
    static detail::TripleDesCipher GetTripleDESCryptoServiceProvider();
};

}  // namespace Tavio::TavioLibs::Utils
