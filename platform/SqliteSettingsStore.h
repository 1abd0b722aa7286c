#pragma once
// The settings store kept in an SQLite file, table `prefs` (key text primary key, type 'int',
// 'float' or 'string', value). Every entry is loaded when the store opens; writes change the
// loaded entries at once and are remembered as pending. Save commits all pending writes in one
// durable transaction, so the file always holds the state of the last completed save.
// Destroying the store does not save. An entry whose stored value does not fit its type (or is
// NULL) is logged and reads as absent; it is copied, with the reason and the time, into the
// table `damaged` (key, type, value, reason, time) at the next save, before its key can be
// written over. The file is created readable and writable by its owner only.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/SettingsStore.h"

struct sqlite3;

namespace platform {

// Raised when the file cannot be opened or read (a failed save is logged, not raised).
class SettingsStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SqliteSettingsStore : public SettingsStore {
public:
    // Opens (or creates) the file. Raises SettingsStoreError when the file is not a readable
    // settings database; the file is then left as it is.
    explicit SqliteSettingsStore(const std::string& path);
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    // The file the game uses: "prefs.sqlite" in the data directory.
    static std::string DefaultPath();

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
    // A commit that fails (read-only or damaged file, full disk) is logged once; the pending
    // writes are kept for the next save and the file still holds the previous save.
    void Save() override;
    std::vector<std::string> Keys() const override;
    bool KeepDamaged(const std::string& key, const std::string& reason) override;

    // Whether writes are waiting for a save that succeeds.
    bool HasUnsavedWrites() const;

    const std::string& Path() const { return _path; }

private:
    using Value = std::variant<int, float, std::string>;
    template <class T>
    T Get(const std::string& key, const T& defaultValue) const;
    void Set(const std::string& key, Value value);
    void Load();
    void Commit();
    void Exec(const char* sql);
    [[noreturn]] void Fail(const std::string& what) const;

    std::string _path;
    sqlite3* _db = nullptr;
    mutable std::mutex _mutex;
    std::map<std::string, Value> _values;
    // Writes since the last save: a value to store, or none for a deletion.
    std::map<std::string, std::optional<Value>> _pending;
    bool _clearPending = false;
    // Damaged entries to copy into the `damaged` table at the next save: the key, the reason,
    // and the value as loaded (none: copy the file's row as it is).
    struct DamagedCopy {
        std::string key;
        std::string reason;
        std::optional<Value> value;
    };
    std::vector<DamagedCopy> _damagedPending;
    std::set<std::pair<std::string, std::optional<Value>>> _damagedKept;
    bool _saveFailing = false;
};

}  // namespace platform
