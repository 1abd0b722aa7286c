#include "app/Game.h"

#include <csignal>
#include <cstdio>
#include <memory>

#include <iostream>

#include "app/script/Runner.h"
#include "app/window/Window.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "foundation/storage/PlayerPrefsExtensions.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Paths.h"
#include "platform/sdk/ServiceStandIns.h"
#include "platform/SettingsStore.h"
#include "platform/SqliteSettingsStore.h"
#include "shell/LevelOrderWrapper.h"
#include "state/PlayerPrefsManager.h"

namespace app {
namespace {

volatile std::sig_atomic_t g_interrupted = 0;
void OnSignal(int) { g_interrupted = 1; }

// The saved state lives in the data directory. A file that cannot be opened is left as it is
// and the run keeps its state in memory, so a damaged file never stops the game.
void OpenSettingsStore() {
    try {
        platform::SettingsStore::SetCurrent(
            std::make_shared<platform::SqliteSettingsStore>(platform::SqliteSettingsStore::DefaultPath()));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Saved state could not be opened; this run keeps it in memory: ") + e.what());
        platform::SettingsStore::SetCurrent(std::make_shared<platform::MemorySettingsStore>());
    }
    // A store whose entries none open with this run's pass phrase is never written over.
    Tavio::TavioLibs::Utils::PlayerPrefsExtensions::CheckStore(platform::SettingsStore::Current());
}

// A level scene opened by name plays at its own play position, so that its question, hints
// and success screen are its own.
void PlaceLevelScene(const std::string& scene) {
    if (scene.size() <= 5 || scene.compare(0, 5, "Level") != 0) return;
    if (scene.find_first_not_of("0123456789", 5) != std::string::npos) return;
    const int id = std::stoi(scene.substr(5));
    try {
        for (int position = 1; position <= 301; ++position)
            if (LevelOrderWrapper::GetLevelID(position) == id) {
                PlayerPrefsManager::SetCurrentLevel(position);
                return;
            }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("No play position for scene ") + scene + ": " + e.what());
    }
}

}  // namespace

int RunGame(const Options& options) {
    if (!options.dataDir.empty()) platform::SetDataDirectory(options.dataDir);
    OpenSettingsStore();
    engine::RuntimeOptions ro;
    ro.frameSeconds = options.frameMs / 1000.0;
    ro.seed = options.seed;
    engine::Runtime runtime(ro);
    // The service stand-ins are reset with every runtime, so they are configured after it.
    std::string serviceError;
    if (!platform::ConfigureServicesFromCommandLine(options.remoteConfig, options.events, serviceError)) {
        std::fprintf(stderr, "zerbin4: %s\n", serviceError.c_str());
        return 2;
    }

    if (!options.script.empty()) {
        // A script starts from an empty scene and loads what it needs itself.
        if (!options.scene.empty()) {
            PlaceLevelScene(options.scene);
            if (!engine::SceneManager::LoadSceneImmediate(options.scene)) return 2;
        }
        int status = playscript::RunScriptFile(options.script, std::cout, std::cerr);
        runtime.Quit();
        return status;
    }

    std::string first = options.scene.empty() ? "Splash" : options.scene;
    PlaceLevelScene(first);
    if (!engine::SceneManager::LoadSceneImmediate(first)) return 1;
    // In a window when a display is available (and not asked to run headless).
    if (!options.headless && app::WindowAvailable()) return app::RunWindowed(options, runtime);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    long frames = 0;
    while (!g_interrupted && (!options.frames || frames < *options.frames)) {
        engine::Loop::Step();
        ++frames;
    }
    runtime.Quit();
    return 0;
}

}  // namespace app
