/*
 * Turns enumeration keys into string names and forwards typed reads and writes to
 * PlayerPrefsStore. The enumeration type of the key picks the KeyName overload, so the setter and
 * getter of one type arrive at the same name. Nothing is cached here; the values live in the
 * store.
 */
#include "demos/localization/PlayerPrefsHelper.h"

#include "demos/PlayerPrefsStore.h"

namespace DoredUvuraz::LocalizationSystem::Demo::Utilities {

using demos::PlayerPrefsStore;

// The enumerations without members have no names; a value cast into one is keyed by its number.
std::string PlayerPrefsHelper::KeyName(PlayerPrefsFloatKey key) { return std::to_string(static_cast<int>(key)); }
std::string PlayerPrefsHelper::KeyName(PlayerPrefsStringKey key) { return std::to_string(static_cast<int>(key)); }
std::string PlayerPrefsHelper::KeyName(PlayerPrefsBoolKey key) { return std::to_string(static_cast<int>(key)); }

// The text returned here is what finds a saved value again, so changing it cuts the link to values
// already stored.
std::string PlayerPrefsHelper::KeyName(PlayerPrefsIntKey key) {
    switch (key) {
        case PlayerPrefsIntKey::AppLanguage: return "AppLanguage";
    }
    // Reached by a number cast into the enumeration that has no case above: 7 gives the name "7".
    return std::to_string(static_cast<int>(key));
}

void PlayerPrefsHelper::SetInt(PlayerPrefsIntKey key, int value) { PlayerPrefsStore::SetInt(KeyName(key), value); }
int PlayerPrefsHelper::GetInt(PlayerPrefsIntKey key, int defaultValue) {
    return PlayerPrefsStore::GetInt(KeyName(key), defaultValue);
}
void PlayerPrefsHelper::SetFloat(PlayerPrefsFloatKey key, float value) { PlayerPrefsStore::SetFloat(KeyName(key), value); }
float PlayerPrefsHelper::GetFloat(PlayerPrefsFloatKey key, float defaultValue) {
    return PlayerPrefsStore::GetFloat(KeyName(key), defaultValue);
}
void PlayerPrefsHelper::SetString(PlayerPrefsStringKey key, const std::string& value) {
    PlayerPrefsStore::SetString(KeyName(key), value);
}
std::string PlayerPrefsHelper::GetString(PlayerPrefsStringKey key, const std::string& defaultValue) {
    return PlayerPrefsStore::GetString(KeyName(key), defaultValue);
}
void PlayerPrefsHelper::SetBool(PlayerPrefsBoolKey key, bool value) { PlayerPrefsStore::SetBool(KeyName(key), value); }
bool PlayerPrefsHelper::GetBool(PlayerPrefsBoolKey key, bool defaultValue) {
    return PlayerPrefsStore::GetBool(KeyName(key), defaultValue);
}
void PlayerPrefsHelper::Save() { PlayerPrefsStore::Save(); }

}  // namespace DoredUvuraz::LocalizationSystem::Demo::Utilities
