/*
 * Works out the data and content folders on first request and remembers each in a global string,
 * which a setter can replace. Only the data folder is created; the content folder is just named.
 */
#include "platform/Paths.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {
std::string g_dataDir;
std::string g_contentDir;

// Creates every missing folder of the path for the owner alone, whatever the umask; folders
// that exist are left as they are.
void CreatePrivateDirectories(const std::string& path) {
    std::filesystem::path built;
    for (const auto& part : std::filesystem::path(path)) {
        // Grows one part at a time: "a/b/c" tries "a", then "a/b", then "a/b/c".
        built /= part;
        if (part.empty() || part == "/") continue;
        if (::mkdir(built.c_str(), 0700) == 0) ::chmod(built.c_str(), 0700);
        else if (errno != EEXIST) return;
    }
}
}  // namespace

std::string DataDirectory() {
    if (g_dataDir.empty()) {
        // A variable that is set but empty counts as unset.
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
            g_dataDir = std::string(xdg) + "/zerbin4";
        } else if (const char* home = std::getenv("HOME"); home && *home) {
            g_dataDir = std::string(home) + "/.local/share/zerbin4";
        } else {
            g_dataDir = "zerbin4-data";
        }
    }
    // Runs on every call, so a path given to SetDataDirectory, or a folder deleted meanwhile, is
    // created too.
    CreatePrivateDirectories(g_dataDir);
    return g_dataDir;
}

// An empty path brings back the environment lookup on the next request.
void SetDataDirectory(const std::string& path) { g_dataDir = path; }

std::string ContentDirectory() {
    if (g_contentDir.empty()) {
        if (const char* env = std::getenv("ZERBIN_CONTENT_DIR"); env && *env) {
            g_contentDir = env;
        } else {
            g_contentDir = ZERBIN_CONTENT_DIR;
        }
    }
    return g_contentDir;
}

void SetContentDirectory(const std::string& path) { g_contentDir = path; }

}  // namespace platform
