/*
 * Keeps the ids of granted transactions as one list under a single player-prefs key. Each lookup
 * reads the whole list afresh, and an addition writes it back whole.
 */
#include "store/IAPGrantedTransactions.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"
#include "foundation/storage/PlayerPrefsExtensions.h"
#include "platform/SettingsStore.h"

using Tavio::TavioLibs::Utils::PlayerPrefsExtensions;

std::vector<std::string> IAPGrantedTransactions::All() {
    try {
        return PlayerPrefsExtensions::GetFromPlayerPrefs<std::vector<std::string>>(KEY_GRANTEDTRANSACTIONS);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Saved value \"") + KEY_GRANTEDTRANSACTIONS +
                           "\" cannot be read and counts as empty: " + e.what());
        return {};
    }
}

bool IAPGrantedTransactions::Contains(const std::string& transactionId) {
    const std::vector<std::string> all = All();
    return std::find(all.begin(), all.end(), transactionId) != all.end();
}

void IAPGrantedTransactions::Add(const std::string& transactionId) {
    std::vector<std::string> all = All();
    // An id already listed returns before any write, so adding it twice changes nothing.
    if (std::find(all.begin(), all.end(), transactionId) != all.end()) return;
    all.push_back(transactionId);
    PlayerPrefsExtensions::SetToPlayerPrefs(all, KEY_GRANTEDTRANSACTIONS);
    // Saved at once because IAPManager confirms the purchase right after this returns. Were the id
    // lost in a crash before that confirmation, the purchase would come again and be granted
    // twice.
    platform::SettingsStore::Current().Save();
}
