#pragma once
// Build settings of the outside services (social account names, attribution tokens): never
// values in the code. A setting is the environment variable of its name, else the same name
// in the settings file that the program loads at start (the data directory's settings.json),
// else empty. Values are never logged.
#include <string>

namespace platform {

class ServiceSettings {
public:
    static std::string Get(const std::string& name);
    // Loads a JSON object of name -> text. A missing file is no error and leaves nothing
    // loaded; a damaged one gives false with the reason in `error` and loads nothing.
    static bool LoadFile(const std::string& path, std::string& error);
    static void Clear();
};

}  // namespace platform
