#pragma once
// The main thread's current culture, by its code ("en-US", "tr-TR", ...). The localization
// library sets it whenever the application language is read; formatting and casing follow it.
#include <string>

namespace engine {

class Culture {
public:
    static const std::string& CurrentName();
    static void SetCurrentName(const std::string& name);
    static const std::string& InvariantName();  // ""
};

}  // namespace engine
