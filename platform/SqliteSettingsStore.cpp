/*
 * Keeps settings in memory and writes them to SQLite in batches. Opening loads the rows into a map
 * that answers the reads; setters and deletions change that map and note the change as pending. A
 * save replays the pending changes in one transaction and forgets them once it has committed.
 * Entries that do not read take a second path: they are queued at load or by a caller and copied
 * aside in the same transaction, ahead of the writes that could replace them. One mutex guards the
 * maps, queues and flags after construction.
 */
#include "platform/SqliteSettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>

#include "platform/Report.h"
#include "platform/Paths.h"

namespace platform {
namespace {

// The index is that of the variant's alternatives, so these cases must follow their order. The
// names must also satisfy the CHECK on the table's type column.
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
        // A failed prepare leaves the statement null, which callers test before use; finalizing
        // null does nothing.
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

const char* StorageClassName(int type) {
    switch (type) {
        case SQLITE_INTEGER: return "an integer";
        case SQLITE_FLOAT: return "a real number";
        case SQLITE_TEXT: return "a text";
        case SQLITE_BLOB: return "a blob";
        default: return "NULL";
    }
}

// Creates the file for the owner alone before SQLite opens it; SQLite gives its journal and
// log files the same permissions. An existing file is left as it is.
void CreatePrivateFile(const std::string& path) {
    // O_EXCL makes this fail on an existing file, which keeps its permissions. The failure is
    // ignored because the SQLite open that follows reports a path it cannot use.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(const std::string& path) : _path(path) {
    CreatePrivateFile(path);
    int rc = sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc != SQLITE_OK) {
        // SQLite can hand back a connection even when opening fails. Its message must be read
        // before the close, and the close is still needed to release it.
        std::string message = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
        sqlite3_close(_db);
        _db = nullptr;
        throw SettingsStoreError("settings store " + path + ": cannot open: " + message);
    }
    // The destructor does not run for an object whose constructor throws, so the connection has to
    // be closed here.
    try {
        // Lets a statement wait up to 5 seconds for another connection's lock before it fails as
        // busy.
        sqlite3_busy_timeout(_db, 5000);
        // Write-ahead log with a full sync on every commit: a completed save survives a crash
        // or power loss, and an interrupted one leaves the previous save intact.
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=FULL");
        // The value column has no declared type, so SQLite keeps each value in the storage class
        // it was bound with. The checks made while loading rely on that.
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

// The text comes from the connection's latest error, so this must be called before another SQLite
// call replaces it.
void SqliteSettingsStore::Fail(const std::string& what) const {
    throw SettingsStoreError("settings store " + _path + ": " + what + ": " +
                             sqlite3_errmsg(_db));
}

void SqliteSettingsStore::Exec(const char* sql) {
    if (sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sql);
}

// Runs from the constructor, before other threads can reach the store, and so takes no lock.
void SqliteSettingsStore::Load() {
    Statement select(_db, "SELECT key, type, value FROM prefs");
    if (!select) Fail("cannot read the prefs table");
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = select.get();
        auto text = [s](int column) {
            // The text is fetched before its byte count, as the fetch may convert the value. Using
            // the count keeps zero bytes inside a string.
            const unsigned char* t = sqlite3_column_text(s, column);
            return t ? std::string(reinterpret_cast<const char*>(t),
                                   static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
                     : std::string();
        };
        std::string key = text(0);
        std::string type = text(1);
        // Must be read before the value is fetched, because a fetch may convert it and the
        // reported type is then undefined.
        const int storage = sqlite3_column_type(s, 2);
        std::string damage;
        if (type == "int") {
            // Read as 64 bits so that the range test sees the stored number: 3000000000 is
            // reported as damage rather than cut down to 32 bits.
            const sqlite3_int64 v = sqlite3_column_int64(s, 2);
            if (storage != SQLITE_INTEGER) damage = std::string("holds ") + StorageClassName(storage) + " where an int belongs";
            else if (v < INT_MIN || v > INT_MAX) damage = "holds " + std::to_string(v) + ", outside the int range";
            else _values[key] = static_cast<int>(v);
        } else if (type == "float") {
            // A whole number is accepted here, so a stored 2 loads as 2.0.
            if (storage != SQLITE_INTEGER && storage != SQLITE_FLOAT)
                damage = std::string("holds ") + StorageClassName(storage) + " where a float belongs";
            else _values[key] = static_cast<float>(sqlite3_column_double(s, 2));
        } else if (type == "string") {
            if (storage != SQLITE_TEXT) damage = std::string("holds ") + StorageClassName(storage) + " where a string belongs";
            else _values[key] = text(2);
        } else {
            damage = "has the unknown type \"" + type + "\"";
        }
        if (!damage.empty()) {
            Report(ReportLevel::Error, "Settings store " + _path + ": the entry \"" + key + "\" " + damage +
                               "; it reads as absent and is kept in the table damaged");
            // No value is given, which tells the commit to copy the row straight from the table,
            // with whatever it holds.
            _damagedPending.push_back({key, damage, std::nullopt});
            _damagedKept.insert({key, std::nullopt});
        }
    }
    // The loop also ends on a read error. Without this test a partly read table would pass for a
    // complete one.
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
    // Relies on SettingType listing its members in the same order as the variant's alternatives.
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

// Later writes to a key replace its pending one, so setting it three times before a save writes
// one row with the last value.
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
    // An empty entry records the deletion for the next save. Just dropping the pending write would
    // leave the saved row to come back at the next start.
    _pending[key] = std::nullopt;
}

void SqliteSettingsStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    _values.clear();
    _pending.clear();
    // Earlier pending writes are moot once the table is emptied. Writes made after this call
    // gather as usual and are applied after the emptying. Queued damaged copies stay queued.
    _clearPending = true;
}

std::vector<std::string> SqliteSettingsStore::Keys() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& entry : _values) keys.push_back(entry.first);
    return keys;
}

bool SqliteSettingsStore::KeepDamaged(const std::string& key, const std::string& reason) {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    std::optional<Value> value;
    if (it != _values.end()) value = it->second;
    // Key and value together form the identity, so the same key is kept again once its value
    // differs. An absent key returns true the first time but queues nothing.
    if (!_damagedKept.insert({key, value}).second) return false;
    if (value) _damagedPending.push_back({key, reason, value});
    return true;
}

bool SqliteSettingsStore::HasUnsavedWrites() const {
    std::lock_guard lock(_mutex);
    return !_pending.empty() || _clearPending;
}

void SqliteSettingsStore::Save() {
    std::lock_guard lock(_mutex);
    // Damaged copies alone do not start a save. They can wait, since their rows stay untouched
    // until there is a write or a clear.
    if (_pending.empty() && !_clearPending) return;
    if (SavingStopped()) return;
    try {
        Commit();
    } catch (const std::exception& e) {
        if (!_saveFailing) {
            Report(ReportLevel::Error, std::string("Saved state could not be saved; it is kept in memory and "
                                           "saved again with the next change: ") + e.what());
        }
        // Set on the first failure so that repeated ones stay quiet until a save succeeds. The
        // queues are left as they were and the next save retries them.
        _saveFailing = true;
        return;
    }
    if (_saveFailing) Report(ReportLevel::Info, "Saved state is saved again in " + _path);
    _saveFailing = false;
    // The lock is held from the commit to here, so no write from another thread can be cleared
    // without having been saved.
    _pending.clear();
    _damagedPending.clear();
    _clearPending = false;
}

namespace {

void BindValue(sqlite3_stmt* s, int column, const std::variant<int, float, std::string>& value) {
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(s, column, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        // Widening a finite float to double is exact, so the cast back on loading restores the
        // same float.
        sqlite3_bind_double(s, column, static_cast<double>(*f));
    } else {
        const std::string& t = std::get<std::string>(value);
        sqlite3_bind_text(s, column, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    }
}

}  // namespace

// One transaction: the damaged copies first, then every pending write. Raises
// SettingsStoreError after rolling back.
void SqliteSettingsStore::Commit() {
    // Takes the write lock at the start instead of at the first write inside the transaction.
    Exec("BEGIN IMMEDIATE");
    try {
        // Made at the first save, so that a file that cannot be written still opens for reading.
        Exec("CREATE TABLE IF NOT EXISTS damaged ("
             "key TEXT NOT NULL, type TEXT, value, reason TEXT NOT NULL, time TEXT NOT NULL)");
        // A copy is made once: a row equal to one kept already is not kept again.
        Statement copyRow(_db,
                          "INSERT INTO damaged (key, type, value, reason, time) "
                          "SELECT p.key, p.type, p.value, ?2, strftime('%Y-%m-%dT%H:%M:%SZ', 'now') "
                          "FROM prefs p WHERE p.key = ?1 AND NOT EXISTS (SELECT 1 FROM damaged d "
                          "WHERE d.key = p.key AND d.type IS p.type AND d.value IS p.value)");
        // Binds the remembered value because it may never have reached the table. In both
        // statements IS treats two NULLs as equal; with = a NULL entry would be copied again in
        // each run that saves.
        Statement copyValue(_db,
                            "INSERT INTO damaged (key, type, value, reason, time) "
                            "SELECT ?1, ?3, ?4, ?2, strftime('%Y-%m-%dT%H:%M:%SZ', 'now') "
                            "WHERE NOT EXISTS (SELECT 1 FROM damaged d WHERE d.key = ?1 "
                            "AND d.type IS ?3 AND d.value IS ?4)");
        if (!copyRow || !copyValue) Fail("cannot prepare the copy of damaged entries");
        for (const DamagedCopy& copy : _damagedPending) {
            sqlite3_stmt* s = copy.value ? copyValue.get() : copyRow.get();
            // A statement that has been stepped must be reset before it takes new bindings, and
            // its old bindings survive the reset.
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            sqlite3_bind_text(s, 1, copy.key.data(), static_cast<int>(copy.key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 2, copy.reason.data(), static_cast<int>(copy.reason.size()), SQLITE_TRANSIENT);
            if (copy.value) {
                sqlite3_bind_text(s, 3, TypeName(copy.value->index()), -1, SQLITE_STATIC);
                BindValue(s, 4, *copy.value);
            }
            if (sqlite3_step(s) != SQLITE_DONE) Fail("cannot keep the damaged entry \"" + copy.key + "\"");
        }
        // Comes after the copies, which still need the rows, and before the writes. Clearing and
        // then setting "a" therefore leaves "a" as the sole row.
        if (_clearPending) Exec("DELETE FROM prefs");
        Statement upsert(_db,
                         "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                         "ON CONFLICT (key) DO UPDATE SET type = excluded.type, "
                         "value = excluded.value");
        Statement remove(_db, "DELETE FROM prefs WHERE key = ?1");
        if (!upsert || !remove) Fail("cannot prepare the save");
        for (const auto& [key, value] : _pending) {
            // Removing a key that has no row still finishes normally, so deleting an unsaved key
            // is no error.
            sqlite3_stmt* s = value ? upsert.get() : remove.get();
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            if (value) {
                sqlite3_bind_text(s, 2, TypeName(value->index()), -1, SQLITE_STATIC);
                BindValue(s, 3, *value);
            }
            if (sqlite3_step(s) != SQLITE_DONE) Fail("cannot write \"" + key + "\"");
        }
        Exec("COMMIT");
    } catch (...) {
        // The statements above are already finalized by unwinding. The result is ignored so that
        // the first error is the one passed on.
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace platform
