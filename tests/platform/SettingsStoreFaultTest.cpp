// The file store under faults: a save that fails is logged once and tried again with the
// writes kept; entries of the wrong type or NULL read as absent and are kept apart before
// they are written over; the data directory and the file are private whatever the umask.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/Paths.h"
#include "platform/SqliteSettingsStore.h"
#include "tests/support/TempDir.h"

namespace {

// Runs SQL on the file through a connection of its own; answers the rows, one text each.
std::vector<std::string> Sql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    sqlite3_open(path.c_str(), &db);
    char* error = nullptr;
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int n, char** values, char**) {
            std::string row;
            for (int i = 0; i < n; ++i) row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
            static_cast<std::vector<std::string>*>(out)->push_back(row);
            return 0;
        },
        &rows, &error);
    EXPECT_EQ(error, nullptr) << error;
    sqlite3_free(error);
    sqlite3_close(db);
    return rows;
}

TEST(SettingsStoreFaults, FailedSaveIsLoggedOnceKeptAndRetried) {
    testsupport::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    platform::SqliteSettingsStore store(path);
    store.SetInt("coins", 1);
    store.Save();
    // The table goes away under the store: every commit fails until it is back.
    Sql(path, "DROP TABLE prefs");
    engine::LogCapture log;
    store.SetInt("coins", 2);
    EXPECT_NO_THROW(store.Save());
    store.SetString("item", "red");
    EXPECT_NO_THROW(store.Save());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be saved"));
    EXPECT_TRUE(store.HasUnsavedWrites());
    EXPECT_EQ(store.GetInt("coins"), 2);

    Sql(path, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)");
    store.SetInt("gems", 3);
    store.Save();
    EXPECT_FALSE(store.HasUnsavedWrites());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "saved again"));
    platform::SqliteSettingsStore reopened(path);
    EXPECT_EQ(reopened.GetInt("coins"), 2);
    EXPECT_EQ(reopened.GetString("item"), "red");
    EXPECT_EQ(reopened.GetInt("gems"), 3);
}

TEST(SettingsStoreFaults, SavingStoppedLeavesTheFileAsItIs) {
    testsupport::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    {
        platform::SqliteSettingsStore store(path);
        store.SetInt("coins", 1);
        store.Save();
        store.StopSaving();
        store.SetInt("coins", 9);
        store.Save();
        EXPECT_EQ(store.GetInt("coins"), 9);
    }
    EXPECT_EQ(platform::SqliteSettingsStore(path).GetInt("coins"), 1);
}

TEST(SettingsStoreFaults, WrongTypeOrNullIsLoggedReadsAbsentAndIsKeptBeforeItIsOverwritten) {
    testsupport::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    platform::SqliteSettingsStore(path).Save();  // creates the table
    Sql(path,
        "INSERT INTO prefs VALUES ('i_text', 'int', 'abc'), ('i_null', 'int', NULL), "
        "('i_big', 'int', 5000000000), ('i_real', 'int', 1.5), ('f_text', 'float', 'x'), "
        "('s_null', 'string', NULL), ('s_int', 'string', 7), ('good', 'int', 4)");
    const std::vector<std::string> damaged = {"i_text", "i_null", "i_big", "i_real", "f_text", "s_null", "s_int"};
    engine::LogCapture log;
    platform::SqliteSettingsStore store(path);
    for (const std::string& key : damaged) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(store.HasKey(key));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"" + key + "\""));
    }
    EXPECT_EQ(store.GetInt("good"), 4);
    EXPECT_EQ(store.GetInt("i_text", 50), 50);

    // Writing the keys again keeps the old rows, once, with the reason and the time.
    store.SetInt("i_text", 1);
    store.SetString("s_null", "new");
    store.Save();
    store.Save();
    EXPECT_EQ(Sql(path, "SELECT key, type, quote(value) FROM damaged WHERE key IN ('i_text', 's_null') ORDER BY key"),
              (std::vector<std::string>{"i_text|int|'abc'", "s_null|string|NULL"}));
    EXPECT_EQ(Sql(path, "SELECT count(*) FROM damaged WHERE reason <> '' AND time LIKE '____-__-__T__:__:__Z'"),
              std::vector<std::string>{std::to_string(damaged.size())});
    // A second run that meets the same damage keeps no second copy.
    platform::SqliteSettingsStore again(path);
    again.SetInt("other", 1);
    again.Save();
    EXPECT_EQ(Sql(path, "SELECT count(*) FROM damaged"), std::vector<std::string>{std::to_string(damaged.size())});
}

TEST(SettingsStoreFaults, KeepDamagedCopiesTheValueBeforeItsKeyIsWrittenAgain) {
    testsupport::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    platform::SqliteSettingsStore store(path);
    store.SetString("sealed", "not an envelope");
    store.Save();
    EXPECT_TRUE(store.KeepDamaged("sealed", "does not open"));
    EXPECT_FALSE(store.KeepDamaged("sealed", "does not open"));
    store.SetString("sealed", "new value");
    store.Save();
    EXPECT_EQ(Sql(path, "SELECT key, type, value, reason FROM damaged"),
              std::vector<std::string>{"sealed|string|not an envelope|does not open"});
    EXPECT_EQ(platform::SqliteSettingsStore(path).GetString("sealed"), "new value");
}

// Restores the umask when the test ends.
struct Umask {
    explicit Umask(mode_t mask) : old(::umask(mask)) {}
    ~Umask() { ::umask(old); }
    mode_t old;
};

mode_t Mode(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST(SettingsStoreFaults, DataDirectoryAndStoreFilesAreTheOwnersAlone) {
    Umask open(0);
    testsupport::TempDir dir;
    platform::SetDataDirectory(dir.File("a/b/zerbin4"));
    const std::string data = platform::DataDirectory();
    platform::SetDataDirectory("");
    EXPECT_EQ(Mode(dir.File("a")), 0700u);
    EXPECT_EQ(Mode(data), 0700u);
    {
        platform::SqliteSettingsStore store(data + "/prefs.sqlite");
        store.SetInt("coins", 1);
        store.Save();
        EXPECT_EQ(Mode(data + "/prefs.sqlite"), 0600u);
        EXPECT_EQ(Mode(data + "/prefs.sqlite-wal"), 0600u);
    }
}

}  // namespace
