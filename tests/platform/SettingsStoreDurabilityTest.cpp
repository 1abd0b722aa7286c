// A process killed at any moment loses only what it had not saved, and never leaves the
// settings file corrupt.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "platform/SqliteSettingsStore.h"
#include "tests/support/TempDir.h"

namespace {

// Runs body in a child process that reports progress numbers through a pipe; the parent
// kills the child with SIGKILL once it has reported `killAfter`.
int RunChildAndKill(const std::function<void(int fd)>& body, int killAfter) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        body(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    int last = -1;
    int value;
    while (last < killAfter && ::read(fds[0], &value, sizeof value) == sizeof value) last = value;
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(fds[0]);
    EXPECT_TRUE(WIFSIGNALED(status));
    return last;
}

void Report(int fd, int value) {
    if (::write(fd, &value, sizeof value) != sizeof value) ::_exit(3);
}

std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string answer;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0] ? values[0] : "";
            return 0;
        },
        &answer, nullptr);
    sqlite3_close(db);
    return answer;
}

TEST(SettingsStoreDurability, KilledAfterSaveKeepsSavedAndLosesUnsaved) {
    testsupport::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    RunChildAndKill(
        [&](int fd) {
            platform::SqliteSettingsStore store(path);
            store.SetInt("coin_count", 75);
            store.SetString("current_item", "red");
            store.Save();
            store.SetInt("coin_count", 10);
            store.SetInt("gem_count", 99);
            Report(fd, 1);
            for (;;) ::pause();
        },
        1);
    platform::SqliteSettingsStore store(path);
    EXPECT_EQ(store.GetInt("coin_count"), 75);
    EXPECT_EQ(store.GetString("current_item"), "red");
    EXPECT_FALSE(store.HasKey("gem_count"));
}

TEST(SettingsStoreDurability, KilledDuringSavesLeavesTheLastCompletedSave) {
    testsupport::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    const int reported = RunChildAndKill(
        [&](int fd) {
            platform::SqliteSettingsStore store(path);
            const std::string filler(2000, 'v');
            for (int i = 1;; ++i) {
                store.SetInt("counter", i);
                for (int k = 0; k < 20; ++k) store.SetString("entry_" + std::to_string(k), filler);
                store.Save();
                Report(fd, i);
            }
        },
        40);
    ASSERT_GE(reported, 40);
    EXPECT_EQ(IntegrityCheck(path), "ok");
    platform::SqliteSettingsStore store(path);
    // Every reported save is in the file; a save the kill interrupted is either whole or absent.
    EXPECT_GE(store.GetInt("counter"), reported);
    EXPECT_TRUE(store.HasKey("entry_19"));
}

}  // namespace
