#pragma once
// The engine's whole state for one run: scenes, clocks, schedulers and systems. The program
// makes one; each test makes its own, so every test starts from a clean engine.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct RuntimeOptions {
    double frameSeconds = 0.016667;
    std::uint32_t seed = 1;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static bool Exists();
    // Sends OnApplicationQuit to every live component (the program calls it before exit).
    void Quit();
    void Pause(bool paused);

    // Engine systems (input, physics, tweens, ...) register an installer once at static
    // initialisation; every new Runtime runs each installer to reset the system and add its
    // hooks, and runs the matching teardown when it ends.
    static void RegisterSystem(std::string name, std::function<void()> install,
                               std::function<void()> teardown = {});
};

}  // namespace engine

// Registers an engine system from a .cpp file.
#define ZERBIN_ENGINE_SYSTEM(ID, INSTALL, TEARDOWN)                                          \
    namespace {                                                                              \
    const bool zerbinSystem_##ID = (::engine::Runtime::RegisterSystem(#ID, INSTALL, TEARDOWN), true); \
    }
