// The saved state on its file store under faults: damaged values are kept before they are
// written over, failed saves never stop the game, and a store whose entries do not open with
// the pass phrase in use is neither written beside nor over. The pass phrase is looked up once
// per process, so the phrase cases run in child processes.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "foundation/storage/PlayerPrefsExtensions.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "platform/SqliteSettingsStore.h"
#include "state/PlayerPrefsManager.h"
#include "tests/support/TempDir.h"

namespace {

using Tavio::TavioLibs::Utils::PlayerPrefsExtensions;
using PPM = PlayerPrefsManager;

// Each test saves through PlayerPrefsManager, then changes or reads the SQLite file behind the
// store's back with a second connection, and reopens the store so that the next reads start from
// the file. The fixture installs a store in this process, where one pass phrase serves all its
// tests. The phrase tests instead fork a child per run, with its own environment and store, and
// the parent compares the table's rows before and after. Counts start at 50, so 50 after a save
// means that the saved value was not used.
std::vector<std::string> Sql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    sqlite3_open(path.c_str(), &db);
    // The result code is dropped, so a failing statement shows up as missing rows. Statements that
    // return nothing, such as UPDATE, give an empty list.
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int n, char** values, char**) {
            std::string row;
            // Columns are joined with a bar and SQL NULL becomes the word NULL, so a row of key,
            // type and an absent value reads "k|t|NULL".
            for (int i = 0; i < n; ++i) row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
            static_cast<std::vector<std::string>*>(out)->push_back(row);
            return 0;
        },
        &rows, nullptr);
    sqlite3_close(db);
    return rows;
}

// Installs the file store of `dir` as the game's store for the test.
class FileStoreTest : public ::testing::Test {
protected:
    // The zero passed to setenv keeps a phrase that is already in the environment. Since the
    // phrase is looked up once per process, it has to be set before the first store opens.
    void SetUp() override {
        ::setenv("ZERBIN_STORAGE_KEY", "test-pass-phrase-0123456", 0);
        platform::SetDataDirectory(dir.Path());
        Open();
    }
    void TearDown() override {
        platform::SettingsStore::SetCurrent(nullptr);
        platform::SetDataDirectory("");
    }
    // The current store is let go before a new one is built on the same file. Tests call this
    // again after editing the file, so that the new store meets the edited rows.
    void Open() {
        platform::SettingsStore::SetCurrent(nullptr);
        platform::SettingsStore::SetCurrent(std::make_shared<platform::SqliteSettingsStore>(File()));
    }
    std::string File() const { return dir.File("prefs.sqlite"); }

    testsupport::TempDir dir;
};

TEST_F(FileStoreTest, DamagedValueIsLoggedReadAsDefaultAndKeptBeforeItsKeyIsWrittenAgain) {
    PPM::AddGem(38);  // 88 gems
    const std::string storedKey = PlayerPrefsExtensions::StoredKey(PPM::KEY_GEMCOUNT);
    const std::string sealed88 = platform::SettingsStore::Current().GetString(storedKey);
    // One character of the sealed value goes astray on the disk.
    std::string damaged = sealed88;
    // The new character always differs from the old one: an A becomes B, anything else becomes A.
    // The length stays the same, so the damage is in the content alone.
    damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'A' ? 'B' : 'A';
    Sql(File(), "UPDATE prefs SET value = '" + damaged + "' WHERE key = '" + storedKey + "'");
    Open();

    engine::LogCapture log;
    // The value is read twice to show that the second read falls back to 50 again without adding a
    // second log entry.
    EXPECT_EQ(PPM::GemCount(), 50);
    EXPECT_EQ(PPM::GemCount(), 50);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);  // logged once
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"gem_count\" cannot be read"));
    // The addition starts from the default, 50 + 5 = 55, not from the lost 88. This write is also
    // what must move the damaged text to the damaged table.
    PPM::AddGem(5);
    EXPECT_EQ(PPM::GemCount(), 55);
    EXPECT_EQ(Sql(File(), "SELECT value FROM damaged WHERE key = '" + storedKey + "'"),
              std::vector<std::string>{damaged});
}

TEST_F(FileStoreTest, SealedEntryOfTheWrongSqliteTypeOrNullIsLoggedAndKept) {
    PPM::AddCoin(10);
    PPM::AddGem(10);
    const std::string coins = PlayerPrefsExtensions::StoredKey(PPM::KEY_COINCOUNT);
    const std::string gems = PlayerPrefsExtensions::StoredKey(PPM::KEY_GEMCOUNT);
    // The integer 60 is just what the coin count would be after adding 10 to 50. Reading 50 below
    // therefore proves that a bare number is not taken for a sealed value.
    Sql(File(), "UPDATE prefs SET value = 60 WHERE key = '" + coins + "'");
    Sql(File(), "UPDATE prefs SET value = NULL WHERE key = '" + gems + "'");
    // The capture begins before the store is reopened, so messages logged while opening count as
    // well as those logged on reading.
    engine::LogCapture log;
    Open();
    EXPECT_EQ(PPM::CoinCount(), 50);
    EXPECT_EQ(PPM::GemCount(), 50);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"" + coins + "\" holds an integer"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"" + gems + "\" holds NULL"));
    PPM::AddCoin(1);
    PPM::AddGem(1);
    // The comparison in ORDER BY yields 0 for the coins and 1 for the gems, which fixes the row
    // order whatever the stored keys look like. quote() shows the kept type too: a text would come
    // back as '60' with its quotes.
    EXPECT_EQ(Sql(File(), "SELECT quote(value) FROM damaged ORDER BY key = '" + gems + "'"),
              (std::vector<std::string>{"60", "NULL"}));
}

TEST_F(FileStoreTest, FailedSavesNeverStopTheGameAndKeepTheValues) {
    PPM::AddCoin(5);
    Sql(File(), "DROP TABLE prefs");  // every commit fails from here on
    engine::LogCapture log;
    EXPECT_NO_THROW(PPM::AddCoin(5));
    EXPECT_NO_THROW(PPM::SetCurrentLevel(3));
    EXPECT_NO_THROW(PPM::SetNotifOn(false));
    EXPECT_NO_THROW(PPM::IncreaseReachedLevel());
    // The first 5 coins were saved and the second 5 were not, yet memory holds 50 + 5 + 5 = 60.
    EXPECT_EQ(PPM::CoinCount(), 60);
    EXPECT_EQ(PPM::CurrentLevel(), 3);
    // Several saves have failed by now, but the failure is logged once rather than on each call.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    Sql(File(), "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)");
    PPM::AddGem(1);  // the next save takes everything kept
    // Reopening drops what the old store held in memory, so the checks below show what the one
    // good save wrote, including the changes made while saving failed.
    Open();
    EXPECT_EQ(PPM::CoinCount(), 60);
    EXPECT_EQ(PPM::CurrentLevel(), 3);
    EXPECT_FALSE(PPM::NotifOn());
    EXPECT_EQ(PPM::GemCount(), 51);
}

// Runs `body` in a child process with the pass-phrase setting `phrase` (unset when null) on
// the data directory `dataDir`; answers the number of failed checks the child reports.
int InChild(const char* phrase, const std::string& dataDir, const std::function<int()>& body) {
    // Text still buffered at the fork would be copied into the child and printed twice, so the
    // buffers are emptied first.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (phrase) ::setenv("ZERBIN_STORAGE_KEY", phrase, 1);
        else ::unsetenv("ZERBIN_STORAGE_KEY");
        platform::SetDataDirectory(dataDir);
        int failures = 0;
        try {
            // The default path follows the data directory, so the directory has to be set before
            // this. It must lead to the prefs.sqlite that Rows reads, or the parent would find no
            // saved rows.
            platform::SettingsStore::SetCurrent(
                std::make_shared<platform::SqliteSettingsStore>(platform::SqliteSettingsStore::DefaultPath()));
            failures = body();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "child: %s\n", e.what());
            failures = 100;
        }
        // _exit skips the exit handlers and the flushing of streams, so the child never runs the
        // parent's test clean-up and its messages must be flushed by hand.
        std::fflush(nullptr);
        ::_exit(failures);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // An exit code of 100 means an exception and 200 means that the child did not exit normally,
    // which keeps both apart from the small counts of failed checks.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

// A gtest expectation that fails in the child would not be seen by the parent, so checks there
// return 0 or 1 to be added up into the exit code.
int Check(bool ok, const char* what) {
    if (!ok) std::fprintf(stderr, "child check failed: %s\n", what);
    return ok ? 0 : 1;
}

std::vector<std::string> Rows(const std::string& dataDir) {
    return Sql(dataDir + "/prefs.sqlite", "SELECT key, type, value FROM prefs ORDER BY key");
}

// A first child saves 88 gems, a second one runs with a phrase that does not fit, and the table
// must come out identical. Where the writer had a phrase of its own, a third child uses it again
// and must find the old progress.
TEST(SavedStatePassPhrase, EntriesThatDoNotOpenAreNeverWrittenBesideOrOver) {
    struct Case {
        const char* name;
        const char* writer;  // phrase of the run that saved
        const char* reader;  // phrase of the later run
        bool keptFileGone;
    } cases[] = {
        {"another phrase", "first-phrase-0123456789", "other-phrase-0123456789", false},
        {"empty phrase", "first-phrase-0123456789", "", false},
        {"kept phrase gone", nullptr, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        ASSERT_EQ(InChild(c.writer, dir.Path(), [] {
                      PPM::AddGem(38);
                      PPM::SetCurrentLevel(7);
                      PPM::SetNotifOn(false);
                      return 0;
                  }),
                  0);
        const std::vector<std::string> saved = Rows(dir.Path());
        ASSERT_FALSE(saved.empty());
        // A writer without the setting leaves its phrase in this file. Removing it makes the saved
        // entries unreadable for the next run, although neither run has the setting.
        if (c.keptFileGone) std::filesystem::remove(dir.File("storage-pass-phrase"));

        EXPECT_EQ(InChild(c.reader, dir.Path(), [] {
                      engine::LogCapture log;
                      int failures = Check(PPM::GemCount() == 50, "a fresh game is shown");
                      failures += Check(log.Contains(engine::LogLevel::Error, "ZERBIN_STORAGE_KEY"),
                                        "the setting is named");
                      failures += Check(log.Contains(engine::LogLevel::Error, "saves nothing"), "no saving is said");
                      PPM::AddGem(5);
                      PPM::SetCurrentLevel(2);
                      PPM::SetNotifOn(true);
                      failures += Check(PPM::GemCount() == 55, "the run keeps its values in memory");
                      return failures;
                  }),
                  0);
        // Keys, types and values are all compared, so an added row would fail here just as a
        // changed one would.
        EXPECT_EQ(Rows(dir.Path()), saved);
        if (c.writer) {
            EXPECT_EQ(InChild(c.writer, dir.Path(), [] {
                          return Check(PPM::GemCount() == 88 && PPM::CurrentLevel() == 7, "the progress is back");
                      }),
                      0);
        }
    }
}

TEST(SavedStatePassPhrase, SettingOfTheWrongTypeIsNamedAndNothingAborts) {
    testsupport::TempDir dir;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // child is forked. The number 12345 stands where a text is expected.
    std::ofstream(dir.File("settings.json")) << R"({"ZERBIN_STORAGE_KEY": 12345})";
    EXPECT_EQ(InChild(nullptr, dir.Path(), [&] {
                  engine::LogCapture log;
                  PPM::AddCoin(5);
                  PPM::SetCurrentLevel(4);
                  int failures = Check(PPM::CoinCount() == 55 && PPM::CurrentLevel() == 4, "values kept in memory");
                  failures += Check(log.Contains(engine::LogLevel::Error,
                                                 dir.File("settings.json") +
                                                     ": the setting ZERBIN_STORAGE_KEY must be a text"),
                                    "the file and the setting are named");
                  return failures;
              }),
              0);
    // Nothing sealed with a phrase of that run alone reached the file.
    EXPECT_TRUE(Rows(dir.Path()).empty());
    EXPECT_FALSE(std::filesystem::exists(dir.File("storage-pass-phrase")));
}

}  // namespace
