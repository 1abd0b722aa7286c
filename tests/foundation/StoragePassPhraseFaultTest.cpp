// Keeping a made pass phrase never writes through a planted link, and a setting of the wrong
// type is an error that names the file and the setting.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/storage/StoragePassPhrase.h"
#include "tests/support/TempDir.h"

namespace {

using namespace Tavio::TavioLibs::Utils::detail;

constexpr PassPhraseSetting SETTING{"ZERBIN_TEST_ONLY_PASS_PHRASE", "test-pass-phrase-file", 23};

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(StoragePassPhraseFaults, PlantedLinksAtTheTemporaryNameAreNotFollowed) {
    ::unsetenv(SETTING.name);
    testsupport::TempDir dir;
    testsupport::TempDir elsewhere;
    const std::string victim = elsewhere.File("victim");
    std::ofstream(victim) << "keep me";
    const std::string phraseFile = dir.File(SETTING.generatedFile);
    // The names a temporary file could once be guessed by.
    std::filesystem::create_symlink(victim, phraseFile + ".tmp." + std::to_string(::getpid()));
    std::filesystem::create_symlink(victim, phraseFile + ".tmp");

    const std::string made = LoadOrCreatePassPhrase(SETTING, dir.Path());
    EXPECT_EQ(made.size(), 23u);
    EXPECT_EQ(Read(victim), "keep me");
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(phraseFile)));
    EXPECT_EQ(Read(phraseFile), made + "\n");
}

TEST(StoragePassPhraseFaults, SettingOfTheWrongTypeNamesTheFileAndTheSetting) {
    ::unsetenv(SETTING.name);
    for (const char* value : {"5", "null", "true", "[\"a\"]", "{\"a\": 1}"}) {
        SCOPED_TRACE(value);
        testsupport::TempDir dir;
        std::ofstream(dir.File("settings.json")) << "{\"" << SETTING.name << "\": " << value << "}";
        try {
            LoadOrCreatePassPhrase(SETTING, dir.Path());
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(dir.File("settings.json")), std::string::npos) << message;
            EXPECT_NE(message.find(std::string("the setting ") + SETTING.name + " must be a text"), std::string::npos)
                << message;
        }
        // No phrase was made in its place.
        EXPECT_FALSE(std::filesystem::exists(dir.File(SETTING.generatedFile)));
    }
}

}  // namespace
