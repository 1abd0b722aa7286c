#pragma once
// A fresh engine, an in-memory saved state, a fixed wall clock and a content folder of its own
// per test: the shipped play order and splash scene, plus stub scenes the test names, so the
// shell's road is checked without the real screens and levels.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/Culture.h"
#include "engine/audio/SoundManager.h"
#include "foundation/storage/PlayerPrefsExtensions.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Paths.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/WallClock.h"
#include "shell/Challenge30Controller.h"
#include "state/PlayerPrefsManager.h"
#include "shell/SceneTransitionManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace shelltest {

inline const bool PASS_PHRASE_SET = [] {
    ::setenv("ZERBIN_STORAGE_KEY", "test-pass-phrase-0123456", 0);
    return true;
}();

// 2024-03-05 11:07:09 UTC.
inline const platform::WallClock::TimePoint T0{std::chrono::seconds(1709636829)};

class ShellRoadTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::SettingsStore::SetCurrent(store);
        platform::WallClock::SetLocalOffsetMinutes(0);
        engine::Culture::SetCurrentName("en-US");
        namespace fs = std::filesystem;
        shipped = platform::ContentDirectory();
        fs::create_directories(content.Path() + "/scenes");
        fs::create_directories(content.Path() + "/resources/LevelOrder");
        fs::copy_file(shipped + "/resources/LevelOrder/LevelOrder.yaml",
                      content.Path() + "/resources/LevelOrder/LevelOrder.yaml");
        fs::copy_file(shipped + "/scenes/Splash.yaml", content.Path() + "/scenes/Splash.yaml");
        fs::create_directories(content.Path() + "/templates");
        fs::copy_file(shipped + "/templates/Gdpr.yaml", content.Path() + "/templates/Gdpr.yaml");
        // The consent popup's labels need the fonts and font maps.
        fs::create_directories(content.Path() + "/localization");
        for (const char* dir : {"fonts", "localization/fonts", "localization/fontmaps"})
            fs::copy(shipped + "/" + dir, content.Path() + "/" + dir,
                     fs::copy_options::recursive | fs::copy_options::skip_existing);
        // The splash scene also carries the start-up services, which read the store catalogue.
        fs::copy(shipped + "/iap", content.Path() + "/iap", fs::copy_options::recursive);
        platform::SetContentDirectory(content.Path());
        for (const char* name : {"BG", "BG_Gameplay"})
            engine::SoundManager::AddPlaylist(engine::Playlist{name, {{std::string(name) + "_song", 60, ""}}, ""});
    }
    void TearDown() override {
        Challenge30Controller::ChallengeStarted.Clear();
        Challenge30Controller::ChallengeRewarded.Clear();
        platform::SetContentDirectory(shipped);
        EngineTest::TearDown();
        platform::SettingsStore::SetCurrent(nullptr);
        platform::WallClock::ResetLocalOffset();
    }

    // Scenes with a camera only.
    void AddScenes(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            std::ofstream(content.Path() + "/scenes/" + name + ".yaml")
                << "objects:\n  - name: Main Camera\n    tag: MainCamera\n";
        }
    }
    static void SetReached(int reached) {
        Tavio::TavioLibs::Utils::PlayerPrefsExtensions::SetToPlayerPrefs(reached, "reached_level");
    }
    static void SetPlayCount(int count) {
        Tavio::TavioLibs::Utils::PlayerPrefsExtensions::SetToPlayerPrefs(count, "play_count");
    }
    static void Remote(const std::string& key, const std::string& value) {
        platform::RemoteConfigService::SetRemoteValue(key, value);
    }

    std::shared_ptr<platform::MemorySettingsStore> store = std::make_shared<platform::MemorySettingsStore>();
    platform::ManualWallClock clock{T0};
    testsupport::TempDir content;
    std::string shipped;
};

}  // namespace shelltest
