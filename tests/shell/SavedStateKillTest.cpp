// A run that keeps solving levels is killed at seeded points, some at the exact moment the
// success screen's gems are added, some wherever the run happens to be. After every kill the
// store opens whole and every five-gem gift is saved together with its mark: never paid twice,
// never lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <random>
#include <string>

#include "engine/Culture.h"
#include "engine/Loop.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "foundation/storage/PlayerPrefsExtensions.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/SettingsStore.h"
#include "platform/SqliteSettingsStore.h"
#include "state/PlayerPrefsManager.h"
#include "tests/support/TempDir.h"

namespace {

using Tavio::TavioLibs::Utils::PlayerPrefsExtensions;
using PPM = PlayerPrefsManager;

constexpr int POSITIONS = 300;

int MarksGiven() {
    int marks = 0;
    for (int p = 1; p <= POSITIONS; ++p)
        marks += PlayerPrefsExtensions::GetFromPlayerPrefs<bool>(PPM::KEY_LEVELENDGEMGIVEN_PREFIX + std::to_string(p), false);
    return marks;
}

// The child: success screen after success screen, from the first position without its gift.
// At each gift it reports the position; with a `holdFd` it waits there to be killed after the
// `holdAt`-th report.
[[noreturn]] void SolveLevels(const std::string& path, int reportFd, int holdFd, int holdAt) {
    engine::Runtime runtime;
    platform::SettingsStore::SetCurrent(std::make_shared<platform::SqliteSettingsStore>(path));
    engine::Culture::SetCurrentName("en-US");
    platform::RemoteConfigService::SetRemoteValue("challenge_30_start_level_android", "300");
    int position = MarksGiven() + 1;
    int reports = 0;
    PPM::GemAddedEvent.Add([&] {
        if (::write(reportFd, &position, sizeof position) != sizeof position) ::_exit(3);
        if (holdFd >= 0 && ++reports == holdAt) {
            char c;
            while (::read(holdFd, &c, 1) > 0) {}
        }
    });
    for (; position <= POSITIONS; ++position) {
        PPM::SetCurrentLevel(position);
        PPM::AddCoin(1);  // more saves around the gift
        if (!engine::SceneManager::LoadSceneImmediate("SuccessScene")) ::_exit(4);
        engine::Loop::RunFor(1.6);
    }
    ::_exit(0);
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

TEST(SavedStateKill, GiftAndItsMarkSurviveKillsTogether) {
    ::setenv("ZERBIN_STORAGE_KEY", "test-pass-phrase-0123456", 0);
    testsupport::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    std::mt19937 random(2604);
    int previousMarks = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const bool exact = round % 2 == 0;
        const int killAfter = 1 + static_cast<int>(random() % 3);
        int report[2], hold[2];
        ASSERT_EQ(::pipe(report), 0);
        ASSERT_EQ(::pipe(hold), 0);
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(report[0]);
            ::close(hold[1]);
            SolveLevels(path, report[1], exact ? hold[0] : -1, killAfter);
        }
        ::close(report[1]);
        ::close(hold[0]);
        int reported = 0, position = 0;
        while (reported < killAfter && ::read(report[0], &position, sizeof position) == sizeof position) ++reported;
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(report[0]);
        ::close(hold[1]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << status;
        ASSERT_EQ(reported, killAfter);

        ASSERT_EQ(IntegrityCheck(path), "ok");
        platform::SettingsStore::SetCurrent(std::make_shared<platform::SqliteSettingsStore>(path));
        const int marks = MarksGiven();
        EXPECT_EQ(PPM::GemCount(), 50 + 5 * marks);
        EXPECT_GE(marks, previousMarks + killAfter - 1);
        previousMarks = marks;
        platform::SettingsStore::SetCurrent(nullptr);
    }
}

}  // namespace
