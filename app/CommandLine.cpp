/*
 * Turns the argument list into Options and starts the game with them. Run calls ParseOptions,
 * which reads left to right and stops at the first argument it cannot accept, leaving the reason
 * in `error`. Run then prints that reason and the usage to stderr and returns 2; otherwise it
 * returns whatever RunGame returns.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "app/Game.h"

namespace app {
namespace {

// The whole text must be the number: in "12x" from_chars reads 12 but stops before the end, so the
// call fails, though `out` may already hold 12. Empty and out-of-range text fail too.
template <class T>
bool ParseNumber(const char* text, T& out) {
    const char* end = text + std::strlen(text);
    auto r = std::from_chars(text, end, out);
    return r.ec == std::errc() && r.ptr == end;
}

}  // namespace

std::string Usage() {
    return "usage: zerbin4 [--headless] [--data-dir DIR] [--script FILE] [--seed N] [--frame-ms MS]\n"
           "               [--remote-config FILE] [--events FILE] [--scene NAME] [--frames N]\n"
           "               [--screenshot FILE]\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves `i` on to the value, so the loop does not read it again as an argument of its own.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--data-dir" || arg == "--script" || arg == "--remote-config" || arg == "--events" ||
                   arg == "--scene" || arg == "--screenshot") {
            const char* v = value(arg.c_str());
            if (!v) return std::nullopt;
            // RunGame takes an empty string to mean that the option was not given, so an empty
            // value is refused here.
            if (*v == '\0') {
                error = arg + " needs a value";
                return std::nullopt;
            }
            if (arg == "--data-dir") o.dataDir = v;
            else if (arg == "--script") o.script = v;
            else if (arg == "--remote-config") o.remoteConfig = v;
            else if (arg == "--events") o.events = v;
            else if (arg == "--scene") o.scene = v;
            else o.screenshot = v;
        } else if (arg == "--seed") {
            const char* v = value("--seed");
            if (!v) return std::nullopt;
            if (!ParseNumber(v, o.seed)) {
                error = "--seed needs a whole number, got \"" + std::string(v) + "\"";
                return std::nullopt;
            }
        } else if (arg == "--frame-ms") {
            const char* v = value("--frame-ms");
            if (!v) return std::nullopt;
            // Written as !(x > 0) so that a parsed NaN is refused as well; infinity fails the
            // upper limit.
            if (!ParseNumber(v, o.frameMs) || !(o.frameMs > 0) || o.frameMs > 10000) {
                error = "--frame-ms needs a length in milliseconds above 0, got \"" + std::string(v) + "\"";
                return std::nullopt;
            }
        } else if (arg == "--frames") {
            const char* v = value("--frames");
            if (!v) return std::nullopt;
            // Zero is accepted and differs from leaving the option out, which sets no frame limit.
            long n = 0;
            if (!ParseNumber(v, n) || n < 0) {
                error = "--frames needs a whole number of frames, got \"" + std::string(v) + "\"";
                return std::nullopt;
            }
            o.frames = n;
        } else {
            error = "unknown argument \"" + arg + "\"";
            return std::nullopt;
        }
    }
    return o;
}

int Run(int argc, char** argv) {
    std::string error;
    auto options = ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "zerbin4: %s\n%s", error.c_str(), Usage().c_str());
        return 2;
    }
    return RunGame(*options);
}

}  // namespace app
