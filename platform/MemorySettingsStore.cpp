/*
 * Keeps settings in a map from key to a variant of int, float or string, with one mutex around
 * every access. Beside the values it records damage reports and counts saves.
 */
#include "platform/MemorySettingsStore.h"

namespace platform {

// Takes the lock itself, so it must not be called with the mutex held. There is no conversion
// between types: after SetInt("a", 3), GetFloat("a", 1.5f) returns 1.5.
template <class T>
T MemorySettingsStore::Get(const std::string& key, const T& defaultValue) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

bool MemorySettingsStore::HasKey(const std::string& key) const {
    std::lock_guard lock(_mutex);
    return _values.count(key) != 0;
}

std::optional<SettingType> MemorySettingsStore::TypeOf(const std::string& key) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    // Relies on SettingType listing its values in the order of the variant: int 0, float 1, string
    // 2.
    return static_cast<SettingType>(it->second.index());
}

int MemorySettingsStore::GetInt(const std::string& key, int defaultValue) const {
    return Get<int>(key, defaultValue);
}

float MemorySettingsStore::GetFloat(const std::string& key, float defaultValue) const {
    return Get<float>(key, defaultValue);
}

std::string MemorySettingsStore::GetString(const std::string& key,
                                           const std::string& defaultValue) const {
    return Get<std::string>(key, defaultValue);
}

void MemorySettingsStore::SetInt(const std::string& key, int value) {
    std::lock_guard lock(_mutex);
    // Replaces an earlier value whatever its type, so a key can change type.
    _values[key] = value;
}

void MemorySettingsStore::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(_mutex);
    _values[key] = value;
}

void MemorySettingsStore::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(_mutex);
    _values[key] = value;
}

void MemorySettingsStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(_mutex);
    _values.erase(key);
}

void MemorySettingsStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    // Damage records and the save count survive this.
    _values.clear();
}

void MemorySettingsStore::Save() {
    std::lock_guard lock(_mutex);
    ++_saveCount;
}

std::vector<std::string> MemorySettingsStore::Keys() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> keys;
    // The map is ordered, so the keys come out sorted.
    for (const auto& entry : _values) keys.push_back(entry.first);
    return keys;
}

bool MemorySettingsStore::KeepDamaged(const std::string& key, const std::string& reason) {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    // Stays empty when the key has no entry, which is recorded as a state of its own.
    std::optional<Value> value;
    if (it != _values.end()) value = it->second;
    // Key and value together identify a report. Repeating it for an unchanged value returns false
    // and keeps the first reason; once the value has changed, the report is accepted and its
    // reason overwrites the old one.
    if (!_damagedKept.insert({key, value}).second) return false;
    _damaged[key] = reason;
    return true;
}

std::map<std::string, std::string> MemorySettingsStore::Damaged() const {
    std::lock_guard lock(_mutex);
    return _damaged;
}

int MemorySettingsStore::SaveCount() const {
    std::lock_guard lock(_mutex);
    return _saveCount;
}

int MemorySettingsStore::Size() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_values.size());
}

}  // namespace platform
