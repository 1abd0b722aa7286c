#include <gtest/gtest.h>

#include <string>

#include "app/Game.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "tests/support/TempDir.h"

namespace {

// The language picked in the settings screen is the language of the next start: two runs of the
// game on one data directory.
TEST(LanguageRoadTest, ThePickedLanguageIsSavedAndTheNextStartUsesIt) {
    testsupport::TempDir data;
    const std::string previousDataDir = platform::DataDirectory();
    const std::string road = std::string(ZERBIN_CONTENT_DIR) + "/../tests/road/language/";
    for (const char* script : {"pick_german.play", "next_start_german.play"}) {
        app::Options options;
        options.headless = true;
        options.dataDir = data.Path();
        options.script = road + script;
        EXPECT_EQ(app::RunGame(options), 0) << script;
    }
    platform::SetDataDirectory(previousDataDir);
    platform::SettingsStore::SetCurrent(nullptr);
}

}  // namespace
