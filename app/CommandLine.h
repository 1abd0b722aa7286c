#pragma once
// The game's command line.
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    std::string dataDir;
    std::string script;
    std::string remoteConfig;
    std::string events;
    std::string scene;
    std::string screenshot;
    unsigned seed = 1;
    double frameMs = 16.667;
    std::optional<long> frames;
};

// Parses argv; on a bad or unknown argument writes the reason and the usage to `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
std::string Usage();
int Run(int argc, char** argv);

}  // namespace app
