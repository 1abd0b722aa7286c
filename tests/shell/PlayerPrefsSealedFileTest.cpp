// From outside: the saved-state file written through the manager holds sealed keys and values
// that independent tools (Python's standard library and the openssl command line) open.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/SqliteSettingsStore.h"
#include "state/PlayerPrefsManager.h"
#include "tests/shell/PlayerPrefsTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

using P = PlayerPrefsManager;

// The shell's exit status is zero when the command is found; its output is discarded to keep the
// test log readable.
bool HaveTool(const char* command) {
    return std::system((std::string("command -v ") + command + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs a command; its standard output and exit status.
std::pair<std::string, int> RunCommand(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    // A shell that could not be started gives -1, the same status as a command ended by a signal,
    // so zero always means a normal, successful exit.
    if (!pipe) return {out, -1};
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    // Waits for the command to finish; its exit code exists only after that.
    const int status = ::pclose(pipe);
    return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(PlayerPrefsSealedFile, IndependentToolsOpenWhatTheGameWrote) {
    if (!HaveTool("python3") || !HaveTool("openssl")) GTEST_SKIP() << "python3 or openssl missing";
    // The script runs as a child process and inherits this variable. The support header sets it
    // before main if the environment had none.
    ASSERT_NE(std::getenv("ZERBIN_STORAGE_KEY"), nullptr);
    testsupport::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    {
        platform::SettingsStore::SetCurrent(std::make_shared<platform::SqliteSettingsStore>(path));
        // Has to precede the level-end gem mark, whose key takes its 12 from the current position.
        P::SetCurrentLevel(12);
        P::AddCoin(25);
        P::RemoveGem(50);
        P::RemoveAds();
        P::BuyItem(Characters::Lily, Categories::Shirts, "red");
        P::SetLevelEndGemGiven(true);
        P::SetCurrentLanguage(P::CustomSystemLanguage::Thai);
        P::LikeLevel(12);
        P::SetCurrentItem(Characters::Jenny, Categories::Hats, "hat_2");
        // The store is detached before another process opens the file.
        platform::SettingsStore::SetCurrent(nullptr);
    }
    // Goes from this source file up to the tests directory, so the source tree must still be at
    // the path it was compiled from.
    const auto script = std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" /
                        "storage" / "open_sealed_prefs.py";
    const auto [out, status] = RunCommand("python3 '" + script.string() + "' '" + path + "'");
    ASSERT_EQ(status, 0) << out;
    const auto opened = nlohmann::json::parse(out);
    // Whole objects are compared, so an extra or missing key fails as well. Values keep their
    // types: coins are 50 + 25 = 75, gems 50 - 50 = 0, flags are true booleans, and the language
    // is its enum number, 36 for Thai.
    EXPECT_EQ(opened["sealed"], nlohmann::json::parse(R"({
        "current_level": 12, "coin_count": 75, "gem_count": 0, "ads_removed": true,
        "bought_item_LilyShirtsred": true, "levelend_gem_given_12": true,
        "current_language": 36})"));
    EXPECT_EQ(opened["plain"],
              nlohmann::json::parse(R"({"level_liked_12": 1, "current_item_JennyHats": "hat_2"})"));
}

}  // namespace
