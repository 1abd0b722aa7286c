#include "platform/SqliteSettingsStore.h"

#include <sqlite3.h>

#include "platform/Paths.h"

namespace platform {
namespace {

const char* TypeName(std::size_t index) {
    switch (index) {
        case 0: return "int";
        case 1: return "float";
        default: return "string";
    }
}

// A prepared statement, finalized when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr) != SQLITE_OK) _stmt = nullptr;
    }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return _stmt != nullptr; }
    sqlite3_stmt* get() const { return _stmt; }

private:
    sqlite3_stmt* _stmt = nullptr;
};

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(const std::string& path) : _path(path) {
    int rc = sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc != SQLITE_OK) {
        std::string message = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
        sqlite3_close(_db);
        _db = nullptr;
        throw SettingsStoreError("settings store " + path + ": cannot open: " + message);
    }
    try {
        sqlite3_busy_timeout(_db, 5000);
        // Write-ahead log with a full sync on every commit: a completed save survives a crash
        // or power loss, and an interrupted one leaves the previous save intact.
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=FULL");
        Exec("CREATE TABLE IF NOT EXISTS prefs ("
             "key TEXT PRIMARY KEY NOT NULL, "
             "type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), "
             "value)");
        Load();
    } catch (...) {
        sqlite3_close(_db);
        _db = nullptr;
        throw;
    }
}

SqliteSettingsStore::~SqliteSettingsStore() { sqlite3_close(_db); }

std::string SqliteSettingsStore::DefaultPath() { return DataDirectory() + "/prefs.sqlite"; }

void SqliteSettingsStore::Fail(const std::string& what) const {
    throw SettingsStoreError("settings store " + _path + ": " + what + ": " +
                             sqlite3_errmsg(_db));
}

void SqliteSettingsStore::Exec(const char* sql) {
    if (sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sql);
}

void SqliteSettingsStore::Load() {
    Statement select(_db, "SELECT key, type, value FROM prefs");
    if (!select) Fail("cannot read the prefs table");
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = select.get();
        auto text = [s](int column) {
            const unsigned char* t = sqlite3_column_text(s, column);
            return t ? std::string(reinterpret_cast<const char*>(t),
                                   static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
                     : std::string();
        };
        std::string key = text(0);
        std::string type = text(1);
        if (type == "int") {
            _values[key] = sqlite3_column_int(s, 2);
        } else if (type == "float") {
            _values[key] = static_cast<float>(sqlite3_column_double(s, 2));
        } else {
            _values[key] = text(2);
        }
    }
    if (rc != SQLITE_DONE) Fail("cannot read the prefs table");
}

template <class T>
T SqliteSettingsStore::Get(const std::string& key, const T& defaultValue) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

bool SqliteSettingsStore::HasKey(const std::string& key) const {
    std::lock_guard lock(_mutex);
    return _values.count(key) != 0;
}

std::optional<SettingType> SqliteSettingsStore::TypeOf(const std::string& key) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    return static_cast<SettingType>(it->second.index());
}

int SqliteSettingsStore::GetInt(const std::string& key, int defaultValue) const {
    return Get<int>(key, defaultValue);
}

float SqliteSettingsStore::GetFloat(const std::string& key, float defaultValue) const {
    return Get<float>(key, defaultValue);
}

std::string SqliteSettingsStore::GetString(const std::string& key,
                                           const std::string& defaultValue) const {
    return Get<std::string>(key, defaultValue);
}

void SqliteSettingsStore::Set(const std::string& key, Value value) {
    std::lock_guard lock(_mutex);
    _values[key] = value;
    _pending[key] = std::move(value);
}

void SqliteSettingsStore::SetInt(const std::string& key, int value) { Set(key, value); }
void SqliteSettingsStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void SqliteSettingsStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void SqliteSettingsStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(_mutex);
    _values.erase(key);
    _pending[key] = std::nullopt;
}

void SqliteSettingsStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    _values.clear();
    _pending.clear();
    _clearPending = true;
}

void SqliteSettingsStore::Save() {
    std::lock_guard lock(_mutex);
    if (_pending.empty() && !_clearPending) return;

    Exec("BEGIN IMMEDIATE");
    try {
        if (_clearPending) Exec("DELETE FROM prefs");
        Statement upsert(_db,
                         "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                         "ON CONFLICT (key) DO UPDATE SET type = excluded.type, "
                         "value = excluded.value");
        Statement remove(_db, "DELETE FROM prefs WHERE key = ?1");
        if (!upsert || !remove) Fail("cannot prepare the save");
        for (const auto& [key, value] : _pending) {
            sqlite3_stmt* s = value ? upsert.get() : remove.get();
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            if (value) {
                sqlite3_bind_text(s, 2, TypeName(value->index()), -1, SQLITE_STATIC);
                if (const int* i = std::get_if<int>(&*value)) {
                    sqlite3_bind_int(s, 3, *i);
                } else if (const float* f = std::get_if<float>(&*value)) {
                    sqlite3_bind_double(s, 3, static_cast<double>(*f));
                } else {
                    const std::string& t = std::get<std::string>(*value);
                    sqlite3_bind_text(s, 3, t.data(), static_cast<int>(t.size()),
                                      SQLITE_TRANSIENT);
                }
            }
            if (sqlite3_step(s) != SQLITE_DONE) Fail("cannot write \"" + key + "\"");
        }
        Exec("COMMIT");
    } catch (...) {
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    _pending.clear();
    _clearPending = false;
}

}  // namespace platform
