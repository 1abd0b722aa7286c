/*
 * Answers settings by name from the environment first, then from a mutex-guarded map that a load
 * replaces as a whole.
 */
#include "platform/ServiceSettings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, std::string>& Loaded() {
    static std::map<std::string, std::string> values;
    return values;
}

}  // namespace

std::string ServiceSettings::Get(const std::string& name) {
    // A variable that is set but empty counts as unset and falls through to the loaded file.
    if (const char* value = std::getenv(name.c_str()); value && *value) return value;
    std::lock_guard lock(Mutex());
    auto it = Loaded().find(name);
    return it == Loaded().end() ? std::string() : it->second;
}

bool ServiceSettings::LoadFile(const std::string& path, std::string& error) {
    std::map<std::string, std::string> values;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions switched off, bad JSON comes back as a discarded value, which the next
        // test turns into an error. That return leaves the earlier settings in place.
        const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
        if (!in || doc.is_discarded() || !doc.is_object()) {
            error = path + ": not a JSON object of settings";
            return false;
        }
        // Only text entries are settings of this kind; others belong to other readers.
        for (const auto& [key, value] : doc.items())
            if (value.is_string()) values[key] = value.get<std::string>();
    }
    std::lock_guard lock(Mutex());
    // Swapped in after parsing, so readers see the old set or the new one. A missing file arrives
    // here with an empty map and clears earlier settings.
    Loaded() = std::move(values);
    return true;
}

void ServiceSettings::Clear() {
    std::lock_guard lock(Mutex());
    Loaded().clear();
}

}  // namespace platform
