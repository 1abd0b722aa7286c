#pragma once
// Writes any printable value to the engine's log as an ordinary message.
#include <sstream>

#include "engine/Log.h"

class Logging {
public:
    template <class T>
    static void Log(const T& message) {
        std::ostringstream text;
        text << message;
        engine::Log::Info(text.str());
    }
};
