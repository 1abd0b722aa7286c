#pragma once
// Typed values in the key-value store under plain text keys, for the demos' preference
// helpers: a bool is kept as an int and reads true when above 0.
#include <string>

namespace demos {

struct PlayerPrefsStore {
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static void SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
    static bool GetBool(const std::string& key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) > 0; }
    static void Save();
};

}  // namespace demos
