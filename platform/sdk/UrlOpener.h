#pragma once
// Stand-in for opening a link in another app or the browser: every link is logged and kept
// for tests. Cleared with every new engine runtime.
#include <string>
#include <vector>

namespace platform {

class UrlOpener {
public:
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();
    static void Reset();
};

}  // namespace platform
