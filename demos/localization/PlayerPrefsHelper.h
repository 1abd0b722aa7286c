#pragma once
// Typed saved values of the localization demo, keyed by enumeration: the key in the store is
// the member's name, so the chosen language is the int "AppLanguage".
#include <string>

namespace DoredUvuraz::LocalizationSystem::Demo::Utilities {

enum class PlayerPrefsIntKey { AppLanguage = 0 };
enum class PlayerPrefsFloatKey {};
enum class PlayerPrefsStringKey {};
enum class PlayerPrefsBoolKey {};

class PlayerPrefsHelper {
public:
    static std::string KeyName(PlayerPrefsIntKey key);
    static std::string KeyName(PlayerPrefsFloatKey key);
    static std::string KeyName(PlayerPrefsStringKey key);
    static std::string KeyName(PlayerPrefsBoolKey key);

    static void SetInt(PlayerPrefsIntKey key, int value);
    static int GetInt(PlayerPrefsIntKey key, int defaultValue = 0);
    static void SetFloat(PlayerPrefsFloatKey key, float value);
    static float GetFloat(PlayerPrefsFloatKey key, float defaultValue = 0);
    static void SetString(PlayerPrefsStringKey key, const std::string& value);
    static std::string GetString(PlayerPrefsStringKey key, const std::string& defaultValue = "");
    static void SetBool(PlayerPrefsBoolKey key, bool value);
    static bool GetBool(PlayerPrefsBoolKey key, bool defaultValue = false);
    static void Save();
};

}  // namespace DoredUvuraz::LocalizationSystem::Demo::Utilities
