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
    // up once per run (see StoragePassPhrase.h). When the setting cannot be used (a settings
    // file that does not read, a value that is not a text, a phrase that cannot be kept), the
    // failure is logged once and the run seals with a phrase of its own, which is never kept.
    static const std::string& KEY();
    // False when KEY is a phrase of this run only; what it seals must not be saved.
    static bool KeyIsSetting();

    static std::string Encrypt(std::string_view value);
    // Raises FormatException or CryptographicException for text that does not decipher.
    static std::string Decrypt(std::string_view value);

private:
    // A new cipher with the key derived anew from KEY.
    static detail::TripleDesCipher GetTripleDESCryptoServiceProvider();
};

}  // namespace Tavio::TavioLibs::Utils
