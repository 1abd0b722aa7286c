/*
 * Logs each share request and appends it to one process-wide list, which the engine system
 * registered at the end empties through Reset.
 */
#include "platform/sdk/ShareSheet.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace platform {
namespace {
// Built on first use, so no static initialisation order matters.
std::vector<ShareRequest>& Store() {
    static std::vector<ShareRequest> requests;
    return requests;
}
}  // namespace

void ShareSheet::Share(const std::string& text, const std::string& title) {
    engine::Log::Info("Share sheet: \"" + title + "\": " + text);
    Store().push_back(ShareRequest{text, title});
}

const std::vector<ShareRequest>& ShareSheet::Requests() { return Store(); }

void ShareSheet::Reset() { Store().clear(); }

}  // namespace platform

ZERBIN_ENGINE_SYSTEM(ShareSheet, [] { platform::ShareSheet::Reset(); }, {})
