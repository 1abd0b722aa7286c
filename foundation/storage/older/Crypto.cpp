/*
 * Encrypts before encoding to Base64, and decodes before decrypting. The phrase is resolved on the
 * first call that needs it and then shared, while each call builds its own cipher.
 */
#include "foundation/storage/older/Crypto.h"

#include "foundation/storage/StoragePassPhrase.h"
#include "platform/Paths.h"

namespace DoredUvuraz::TavioLibs::Utilities {

namespace detail = Tavio::TavioLibs::Utils::detail;

const std::string& Crypto::KEY() {
    // If resolving throws, the static stays uninitialised and the next call tries again.
    static const std::string key = detail::LoadOrCreatePassPhrase(
        detail::OLD_STORAGE_KEY_SETTING, platform::DataDirectory());
    return key;
}

detail::TripleDesCipher Crypto::GetTripleDESCryptoServiceProvider() {
    return detail::TripleDesCipher(KEY());
}

std::string Crypto::Encrypt(std::string_view value) {
    return detail::Base64Encode(GetTripleDESCryptoServiceProvider().Encrypt(value));
}

std::string Crypto::Decrypt(std::string_view value) {
    return GetTripleDESCryptoServiceProvider().Decrypt(detail::Base64Decode(value));
}

}  // namespace DoredUvuraz::TavioLibs::Utilities
