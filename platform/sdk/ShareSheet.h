#pragma once
// Stand-in for the device's share sheet: every request is logged and kept for tests.
// Cleared with every new engine runtime.
#include <string>
#include <vector>

namespace platform {

struct ShareRequest {
    std::string text;
    std::string title;
};

class ShareSheet {
public:
    static void Share(const std::string& text, const std::string& title);
    static const std::vector<ShareRequest>& Requests();
    static void Reset();
};

}  // namespace platform
