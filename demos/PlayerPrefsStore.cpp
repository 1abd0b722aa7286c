/*
 * Forwards each typed read and write to the current platform settings store, keeping no state of
 * its own. The store is looked up again on every call, and the header's bool helpers pass through
 * the int pair.
 */
#include "demos/PlayerPrefsStore.h"

#include "platform/SettingsStore.h"

namespace demos {

void PlayerPrefsStore::SetInt(const std::string& key, int value) { platform::SettingsStore::Current().SetInt(key, value); }
int PlayerPrefsStore::GetInt(const std::string& key, int defaultValue) {
    return platform::SettingsStore::Current().GetInt(key, defaultValue);
}
void PlayerPrefsStore::SetFloat(const std::string& key, float value) {
    platform::SettingsStore::Current().SetFloat(key, value);
}
float PlayerPrefsStore::GetFloat(const std::string& key, float defaultValue) {
    return platform::SettingsStore::Current().GetFloat(key, defaultValue);
}
void PlayerPrefsStore::SetString(const std::string& key, const std::string& value) {
    platform::SettingsStore::Current().SetString(key, value);
}
std::string PlayerPrefsStore::GetString(const std::string& key, const std::string& defaultValue) {
    return platform::SettingsStore::Current().GetString(key, defaultValue);
}
// The setters above do not call this themselves, so a caller that wants an explicit save must ask
// for it.
void PlayerPrefsStore::Save() { platform::SettingsStore::Current().Save(); }

}  // namespace demos
