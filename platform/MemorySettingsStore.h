#pragma once
// A settings store held in memory only, for unit tests and for runs before the game installs
// its file store. It counts the calls to Save so tests can check that writers save.
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>

#include "platform/SettingsStore.h"

namespace platform {

class MemorySettingsStore : public SettingsStore {
public:
    bool HasKey(const std::string& key) const override;
    std::optional<SettingType> TypeOf(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    std::string GetString(const std::string& key,
                          const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override;
    std::vector<std::string> Keys() const override;
    bool KeepDamaged(const std::string& key, const std::string& reason) override;

    // How many times Save has been called since construction.
    int SaveCount() const;
    // Number of entries currently held.
    int Size() const;
    // The reasons given to KeepDamaged, by key.
    std::map<std::string, std::string> Damaged() const;

private:
    using Value = std::variant<int, float, std::string>;
    template <class T>
    T Get(const std::string& key, const T& defaultValue) const;

    mutable std::mutex _mutex;
    std::map<std::string, Value> _values;
    std::map<std::string, std::string> _damaged;
    std::set<std::pair<std::string, std::optional<Value>>> _damagedKept;
    int _saveCount = 0;
};

}  // namespace platform
