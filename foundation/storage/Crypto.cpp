/*
 * Turns text into Base64 cipher text and back under a key derived from one pass phrase. The phrase
 * is resolved at first use and kept for the whole run, while each Encrypt or Decrypt derives the
 * key again. Decrypt undoes the steps of Encrypt in reverse order. Five bytes, for example, become
 * one 8-byte cipher block and then 12 characters.
 */
#include "foundation/storage/Crypto.h"

#include "foundation/storage/StoragePassPhrase.h"
#include "platform/Paths.h"
#include "platform/Report.h"

namespace Tavio::TavioLibs::Utils {

namespace {

struct ResolvedKey {
    std::string phrase;
    bool fromSetting = true;
};

const ResolvedKey& Resolved() {
    static const ResolvedKey key = [] {
        ResolvedKey resolved;
        try {
            resolved.phrase = detail::LoadOrCreatePassPhrase(detail::STORAGE_KEY_SETTING,
                                                             platform::DataDirectory());
        } catch (const std::exception& e) {
            platform::Report(platform::ReportLevel::Error,
                             std::string("The pass phrase of the saved state cannot be used (") +
                                 e.what() + "); fix the setting " +
                                 detail::STORAGE_KEY_SETTING.name +
                                 ". This run does not save its progress.");
            // A random phrase keeps Encrypt and Decrypt consistent with each other within this
            // run; the flag tells callers that a later run cannot open the result.
            resolved.phrase = detail::MakeRandomPassPhrase(detail::STORAGE_KEY_SETTING.generatedLength);
            resolved.fromSetting = false;
        }
        return resolved;
    }();
    return key;
}

}  // namespace

const std::string& Crypto::KEY() { return Resolved().phrase; }

bool Crypto::KeyIsSetting() { return Resolved().fromSetting; }

detail::TripleDesCipher Crypto::GetTripleDESCryptoServiceProvider() {
    return detail::TripleDesCipher(KEY());
}

std::string Crypto::Encrypt(std::string_view value) {
    return detail::Base64Encode(GetTripleDESCryptoServiceProvider().Encrypt(value));
}

std::string Crypto::Decrypt(std::string_view value) {
    return GetTripleDESCryptoServiceProvider().Decrypt(detail::Base64Decode(value));
}

}  // namespace Tavio::TavioLibs::Utils
