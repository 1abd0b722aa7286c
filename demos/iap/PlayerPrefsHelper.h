#pragma once
// Typed saved values of the purchase example, keyed by enumeration: the key in the store is
// the member's name. Nothing in the example scene uses them yet.
#include <string>

namespace DoredUvuraz::InAppPurchaseSystem::Examples::Utilities {

enum class PlayerPrefsIntKey {};
enum class PlayerPrefsFloatKey {};
enum class PlayerPrefsBoolKey {};
enum class PlayerPrefsStringKey {
    AuthenticationToken = 0,
    AuthenticationDeviceId = 1,
    AppInstalTrackingControlState = 2,
    InstalledAppsVersion = 3,
    RecommendedApsVersion = 4
};

class PlayerPrefsHelper {
public:
    static std::string KeyName(PlayerPrefsIntKey key);
    static std::string KeyName(PlayerPrefsFloatKey key);
    static std::string KeyName(PlayerPrefsBoolKey key);
    static std::string KeyName(PlayerPrefsStringKey key);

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

}  // namespace DoredUvuraz::InAppPurchaseSystem::Examples::Utilities
