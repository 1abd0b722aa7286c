// The semantics both settings stores share, and what only the file store adds: writes reach
// the file only at save, in the `prefs` table, and a file that is not a settings database is
// refused and left alone.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "platform/MemorySettingsStore.h"
#include "platform/SqliteSettingsStore.h"
#include "tests/support/TempDir.h"

namespace {

using platform::SettingType;

// One row per store. GoogleTest appends the name to each test's name, so it must be unique and
// hold only letters and digits.
struct StoreKind {
    const char* name;
    // Returns the base type, so the shared tests can use only what both stores offer.
    std::function<std::shared_ptr<platform::SettingsStore>(const std::string& dir)> make;
};

class SettingsStoreSemantics : public ::testing::TestWithParam<StoreKind> {
protected:
    testsupport::TempDir dir;
    // Members are built in declaration order and destroyed in reverse, so dir must stay above
    // store: its path exists when the store opens, and the store closes first.
    std::shared_ptr<platform::SettingsStore> store = GetParam().make(dir.Path());
};

TEST_P(SettingsStoreSemantics, ValuesByKeyAndType) {
    store->SetInt("i", -7);
    store->SetFloat("f", 0.25f);
    // The quotes and the SQL would break a statement pasted together from the value, so this text
    // has to come back unchanged.
    store->SetString("s", "text with 'quotes'; DROP TABLE prefs;--");
    EXPECT_EQ(store->GetInt("i"), -7);
    // 0.25, like 1.5 below, is exact in binary, so floats can be compared for equality even after
    // a trip through a database.
    EXPECT_EQ(store->GetFloat("f"), 0.25f);
    EXPECT_EQ(store->GetString("s"), "text with 'quotes'; DROP TABLE prefs;--");
    EXPECT_EQ(store->TypeOf("i"), SettingType::Int);
    EXPECT_EQ(store->TypeOf("f"), SettingType::Float);
    EXPECT_EQ(store->TypeOf("s"), SettingType::String);
    EXPECT_EQ(store->TypeOf("absent"), std::nullopt);
    // Another type, or no entry, answers the default.
    EXPECT_EQ(store->GetInt("s", 3), 3);
    EXPECT_EQ(store->GetString("i", "d"), "d");
    EXPECT_EQ(store->GetFloat("absent", 1.5f), 1.5f);
    // A new value replaces the type too.
    store->SetString("i", "now text");
    EXPECT_EQ(store->TypeOf("i"), SettingType::String);
    EXPECT_EQ(store->GetInt("i", 9), 9);
}

TEST_P(SettingsStoreSemantics, PresenceAndDeletion) {
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    EXPECT_TRUE(store->HasKey("a"));
    store->DeleteKey("a");
    EXPECT_FALSE(store->HasKey("a"));
    // Deleting a key that was never set must do nothing rather than throw.
    store->DeleteKey("never there");
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    // A write made after DeleteAll has to survive it, including through the save that follows.
    store->SetInt("c", 3);
    store->Save();
    EXPECT_TRUE(store->HasKey("c"));
}

INSTANTIATE_TEST_SUITE_P(
    Stores, SettingsStoreSemantics,
    ::testing::Values(
        StoreKind{"Memory",
                  [](const std::string&) {
                      return std::make_shared<platform::MemorySettingsStore>();
                  }},
        StoreKind{"Sqlite",
                  [](const std::string& dir) {
                      return std::make_shared<platform::SqliteSettingsStore>(dir +
                                                                             "/prefs.sqlite");
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MemorySettingsStore, CountsSaves) {
    platform::MemorySettingsStore store;
    store.SetInt("a", 1);
    EXPECT_EQ(store.SaveCount(), 0);
    store.Save();
    store.Save();
    EXPECT_EQ(store.SaveCount(), 2);
}

TEST(SettingsStoreCurrent, DefaultsToMemoryAndCanBeReplaced) {
    // Null drops whatever store is installed, and the next Current() then has to supply a memory
    // store.
    platform::SettingsStore::SetCurrent(nullptr);
    EXPECT_NE(dynamic_cast<platform::MemorySettingsStore*>(&platform::SettingsStore::Current()),
              nullptr);
    auto mine = std::make_shared<platform::MemorySettingsStore>();
    platform::SettingsStore::SetCurrent(mine);
    EXPECT_EQ(&platform::SettingsStore::Current(), mine.get());
    platform::SettingsStore::SetCurrent(nullptr);
    // `mine` is still held here, so its address cannot be reused by the new default store and the
    // comparison is meaningful.
    EXPECT_NE(&platform::SettingsStore::Current(), mine.get());
}

// Rows of the prefs table as (key, type, value as text).
std::vector<std::array<std::string, 3>> Rows(const std::string& path) {
    sqlite3* db = nullptr;
    // Opens a second connection, which sees only what the store has committed. Read-only without
    // the create flag means a missing file fails here instead of being made.
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::vector<std::array<std::string, 3>> rows;
    sqlite3_exec(
        db, "SELECT key, type, CAST(value AS TEXT) FROM prefs ORDER BY key",
        [](void* out, int, char** values, char**) {
            // SQLite passes NULL as a null pointer, which std::string cannot take, so this helper
            // is only for tables without NULL values.
            static_cast<decltype(rows)*>(out)->push_back({values[0], values[1], values[2]});
            return 0;
        },
        &rows, nullptr);
    sqlite3_close(db);
    return rows;
}

TEST(SqliteSettingsStore, WritesReachTheFileOnlyAtSave) {
    testsupport::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    platform::SqliteSettingsStore store(path);
    store.SetInt("coins", 50);
    store.SetFloat("volume", 0.5f);
    store.SetString("item", "red");
    // The three writes are still pending, yet the file already opens: creating the store made it.
    EXPECT_TRUE(Rows(path).empty());
    store.Save();
    using Row = std::array<std::string, 3>;
    // The rows come back in key order, not in the order they were written.
    EXPECT_EQ(Rows(path), (std::vector<Row>{{"coins", "int", "50"},
                                            {"item", "string", "red"},
                                            {"volume", "float", "0.5"}}));
    store.DeleteKey("coins");
    store.SetInt("item", 2);
    // Deletions and type changes wait for the save as well, so the file still shows the three old
    // rows.
    EXPECT_EQ(Rows(path).size(), 3u);
    store.Save();
    // Each key has a single row: "item" turned from string to int in place, leaving no string row
    // behind.
    EXPECT_EQ(Rows(path), (std::vector<Row>{{"item", "int", "2"}, {"volume", "float", "0.5"}}));
    store.DeleteAll();
    store.Save();
    EXPECT_TRUE(Rows(path).empty());
}

TEST(SqliteSettingsStore, ReopenedStoreReadsTheLastSave) {
    testsupport::TempDir dir;
    {
        platform::SqliteSettingsStore store(dir.File("prefs.sqlite"));
        store.SetInt("saved", 1);
        store.SetFloat("ratio", 1.25f);
        store.Save();
        // Set after the last save. Closing the store at the end of this block must not write it
        // out.
        store.SetInt("unsaved", 2);
    }
    platform::SqliteSettingsStore again(dir.File("prefs.sqlite"));
    EXPECT_EQ(again.GetInt("saved"), 1);
    EXPECT_EQ(again.GetFloat("ratio"), 1.25f);
    EXPECT_FALSE(again.HasKey("unsaved"));
}

TEST(SqliteSettingsStore, RefusesAFileThatIsNotASettingsDatabase) {
    testsupport::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    // The content must not be empty, because SQLite accepts an empty file as a new database. 4096
    // bytes of 'x' fail its header check.
    const std::string text(4096, 'x');
    // The temporary stream closes at the end of this statement, so all the bytes are in the file
    // before the store opens it.
    std::ofstream(path) << text;
    EXPECT_THROW(platform::SqliteSettingsStore store(path), platform::SettingsStoreError);
    std::ifstream in(path);
    // Compares the whole file, so a refusal that had already written a header or a table would
    // show.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
}

}  // namespace
