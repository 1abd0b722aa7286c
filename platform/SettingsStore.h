#pragma once
// The device's key-value settings store: integer, float and string values by key, a presence
// test, deletion and an explicit save. Writes are visible to reads at once; only Save makes
// them durable. Reading a key of another type answers the default, as a settings store does.
// Save never raises: a store that cannot commit logs it once, keeps the writes in memory and
// tries again at the next save.
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    // Every key held, in key order.
    virtual std::vector<std::string> Keys() const = 0;
    // Keeps a copy of the entry under `key` as it is now, with the reason it does not read,
    // apart from the values, so that writing the key again does not lose it. The copy reaches
    // the file with the next save, before the new value. Once per key and value in a run:
    // true the first time, so that callers log a damaged entry once.
    virtual bool KeepDamaged(const std::string& key, const std::string& reason) = 0;

    // Switches saving off for the rest of the run: writes stay readable in memory and Save
    // leaves the file as it is. Used when the saved entries cannot be read with the pass
    // phrase in use, so that nothing is written beside or over them.
    void StopSaving() { _savingStopped = true; }
    bool SavingStopped() const { return _savingStopped; }

    // Set once the saved-state layer has checked that the store's sealed entries open.
    bool SealCheckDone() const { return _sealCheckDone; }
    void SetSealCheckDone() { _sealCheckDone = true; }

    // The store the game uses. Defaults to an in-memory store until the program installs one.
    static SettingsStore& Current();
    static void SetCurrent(std::shared_ptr<SettingsStore> store);

private:
    std::atomic<bool> _savingStopped{false};
    std::atomic<bool> _sealCheckDone{false};
};

}  // namespace platform
