// Where the envelope's pass phrase comes from, and that it is never logged.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/Log.h"
#include "foundation/storage/StoragePassPhrase.h"
#include "tests/support/TempDir.h"

namespace {

using namespace Tavio::TavioLibs::Utils::detail;

// The name serves both as the environment variable and as the key in settings.json. 23 is the
// length of a phrase that is made.
constexpr PassPhraseSetting SETTING{"ZERBIN_TEST_ONLY_PASS_PHRASE", "test-pass-phrase-file", 23};

// The temporary stream closes at the end of the statement, so the text is in the file before the
// next call reads it.
void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

TEST(StoragePassPhrase, MadeOnFirstRunAndKeptPrivately) {
    ::unsetenv(SETTING.name);
    testsupport::TempDir dir;
    // The capture starts before the phrase is made, so the search through its entries below covers
    // that call.
    engine::LogCapture log;
    const std::string made = LoadOrCreatePassPhrase(SETTING, dir.Path());
    ASSERT_EQ(made.size(), 23u);
    // Printable ASCII without the blank.
    for (char c : made) EXPECT_TRUE(c > ' ' && c <= '~') << int(c);
    // The second call finds the kept file and must return its phrase instead of making another.
    EXPECT_EQ(LoadOrCreatePassPhrase(SETTING, dir.Path()), made);

    struct stat info {};
    ASSERT_EQ(::stat(dir.File(SETTING.generatedFile).c_str(), &info), 0);
    // The mask leaves the permission bits: reading and writing for the owner, nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find(made), std::string::npos);

    testsupport::TempDir other;
    // A new directory holds no kept file, so a fresh phrase is made, and it must differ.
    EXPECT_NE(LoadOrCreatePassPhrase(SETTING, other.Path()), made);
}

TEST(StoragePassPhrase, EnvironmentThenSettingsFileThenKeptFile) {
    testsupport::TempDir dir;
    // The sources are added from the weakest to the strongest, so each new one has to win over
    // those already there. The line break at the end of the kept file is not part of the phrase.
    Write(dir.File(SETTING.generatedFile), "kept-phrase\n");
    EXPECT_EQ(LoadOrCreatePassPhrase(SETTING, dir.Path()), "kept-phrase");
    Write(dir.File("settings.json"), R"({"ZERBIN_TEST_ONLY_PASS_PHRASE": "file-phrase"})");
    EXPECT_EQ(LoadOrCreatePassPhrase(SETTING, dir.Path()), "file-phrase");
    ::setenv(SETTING.name, "env-phrase", 1);
    EXPECT_EQ(LoadOrCreatePassPhrase(SETTING, dir.Path()), "env-phrase");
    ::setenv(SETTING.name, "", 1);  // empty counts as unset
    EXPECT_EQ(LoadOrCreatePassPhrase(SETTING, dir.Path()), "file-phrase");
    ::unsetenv(SETTING.name);
}

TEST(StoragePassPhrase, UnreadableSettingsFileIsAClearError) {
    ::unsetenv(SETTING.name);
    testsupport::TempDir dir;
    Write(dir.File("settings.json"), "{not json");
    EXPECT_THROW(LoadOrCreatePassPhrase(SETTING, dir.Path()), std::runtime_error);
    Write(dir.File("settings.json"), R"({"ZERBIN_TEST_ONLY_PASS_PHRASE": 5})");
    EXPECT_THROW(LoadOrCreatePassPhrase(SETTING, dir.Path()), std::runtime_error);
    // Neither error may lead to a new phrase being made, so the file for it must not exist.
    EXPECT_FALSE(std::ifstream(dir.File(SETTING.generatedFile)).good());
}

}  // namespace
