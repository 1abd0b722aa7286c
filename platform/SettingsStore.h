#pragma once
// The device's key-value settings store: integer, float and string values by key, a presence
// test, deletion and an explicit save. Writes are visible to reads at once; only Save makes
// them durable. Reading a key of another type answers the default, as a settings store does.
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class SettingType { Int, Float, String };

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::optional<SettingType> TypeOf(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(const std::string& key,
                                  const std::string& defaultValue = "") const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Commits every write since the last save durably.
    virtual void Save() = 0;

    // The store the game uses. Defaults to an in-memory store until the program installs one.
    static SettingsStore& Current();
    static void SetCurrent(std::shared_ptr<SettingsStore> store);
};

}  // namespace platform
