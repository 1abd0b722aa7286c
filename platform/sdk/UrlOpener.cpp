/*
 * Logs each URL it is given and keeps it, in call order, in one process-wide list until Reset.
 */
#include "platform/sdk/UrlOpener.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace platform {
namespace {
std::vector<std::string>& Store() {
    static std::vector<std::string> urls;
    return urls;
}
}  // namespace

void UrlOpener::OpenURL(const std::string& url) {
    engine::Log::Info("Open URL: " + url);
    Store().push_back(url);
}

// Returns the live list, so a held reference sees later changes.
const std::vector<std::string>& UrlOpener::OpenedUrls() { return Store(); }

void UrlOpener::Reset() { Store().clear(); }

}  // namespace platform

ZERBIN_ENGINE_SYSTEM(UrlOpener, [] { platform::UrlOpener::Reset(); }, {})
