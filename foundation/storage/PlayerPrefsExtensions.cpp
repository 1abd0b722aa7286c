/*
 * Guards the settings store against being written under a pass phrase that does not fit its
 * entries. CheckStore first asks whether the phrase is the setting's, then tries the stored keys
 * that look sealed until one opens. The typed reads and writes of the header call it before they
 * touch an entry.
 */
#include "foundation/storage/PlayerPrefsExtensions.h"

#include "foundation/storage/Crypto.h"
#include "foundation/storage/EnvelopeCodec.h"
#include "foundation/storage/StoragePassPhrase.h"
#include "platform/Report.h"

namespace Tavio::TavioLibs::Utils {
namespace {

// A sealed key is Base64 of whole cipher blocks; plain keys (with their underscores) are not.
bool LooksSealed(const std::string& key) {
    try {
        const std::string bytes = detail::Base64Decode(key);
        // At least one whole 8-byte block is needed, so 16 bytes pass while 0 or 12 do not.
        return bytes.size() >= 8 && bytes.size() % 8 == 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool OpensAsKey(const std::string& key) {
    try {
        SerializationExtensions::Deserialize<std::string>(key);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::string PlayerPrefsExtensions::StoredKey(std::string_view key) {
    // A string is not a nullable type, so the result is used unchecked; even an empty key has JSON
    // text, its two quotation marks.
    return *SerializationHelper<std::string>::Serialize(std::string(key));
}

void PlayerPrefsExtensions::CheckStore(platform::SettingsStore& store) {
    if (store.SealCheckDone()) return;
    // Marked before the checks, so that the early returns below count as done too.
    store.SetSealCheckDone();
    if (!Crypto::KeyIsSetting()) {  // logged where the phrase was looked up
        store.StopSaving();
        return;
    }
    int sealed = 0;
    for (const std::string& key : store.Keys()) {
        if (store.TypeOf(key) != platform::SettingType::String || !LooksSealed(key)) continue;
        // One key that opens is enough to accept the phrase, so past the loop the count holds only
        // keys that failed.
        if (OpensAsKey(key)) return;
        ++sealed;
    }
    if (sealed == 0) return;
    store.StopSaving();
    platform::Report(
        platform::ReportLevel::Error,
        "The saved state holds " + std::to_string(sealed) +
            " sealed entries and none opens with the pass phrase in use (the setting " +
            detail::STORAGE_KEY_SETTING.name + ", else the phrase kept in the data "
            "directory's file " + detail::STORAGE_KEY_SETTING.generatedFile +
            "). This run starts from a fresh game and saves nothing, so that those "
            "entries stay as they are; set " + detail::STORAGE_KEY_SETTING.name +
            " to the phrase they were saved with.");
}

}  // namespace Tavio::TavioLibs::Utils
