// The game in a real window on a virtual display (Xvfb): the splash, then the first level.
// Skips when no virtual display can be started here.
#include <gtest/gtest.h>

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <zlib.h>

#include "app/window/Screenshot.h"
#include "app/window/Window.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "tests/support/TempDir.h"

// X and graphics libraries keep some allocations until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libX11\nleak:libxcb\nleak:libSDL2\nleak:libGL\nleak:libGLX\nleak:libEGL\nleak:libdbus\n"
           "leak:libfontconfig\nleak:libfreetype\nleak:libLLVM\nleak:swrast\nleak:dri\n";
}

namespace {

// SDL opens the X libraries itself and closes them when it quits, which would leave their
// allocations unnamed in a leak report; kept loaded, the suppressions above can name them.
void KeepDisplayLibrariesLoaded() {
    for (const char* lib : {"libX11.so.6", "libX11-xcb.so.1", "libxcb.so.1", "libXext.so.6", "libXcursor.so.1",
                            "libXi.so.6", "libXfixes.so.3", "libXrandr.so.2", "libXss.so.1", "libxkbcommon.so.0",
                            "libGL.so.1", "libGLX.so.0", "libGLX_mesa.so.0", "libglapi.so.0", "libEGL.so.1",
                            "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
}

std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(start, end - start) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

// An Xvfb server of our own on the first free display, stopped with the object.
class VirtualDisplay {
public:
    VirtualDisplay() {
        std::string program = FindProgram("Xvfb");
        if (program.empty()) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            close(fds[0]);
            int null = open("/dev/null", O_WRONLY);
            if (null >= 0) {
                dup2(null, 1);
                dup2(null, 2);
            }
            std::string fd = std::to_string(fds[1]);
            // -noreset: the server must not reset when the first window closes, or the second
            // run can find it gone for a moment.
            execl(program.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "720x1280x24", "-nolisten", "tcp",
                  "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (_pid < 0) {
            close(fds[0]);
            return;
        }
        // The server writes its display number once it accepts connections.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 30000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) _display = ":" + number;
    }
    ~VirtualDisplay() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }
    const std::string& Display() const { return _display; }

private:
    pid_t _pid = -1;
    std::string _display;
};

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (_old) setenv(_name, _old->c_str(), 1);
        else unsetenv(_name);
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

struct Shot {
    std::string scene;
    SDL_Surface* picture = nullptr;
};

// Runs a fresh game (first run: the splash leads to the level at play position 1) in the window
// for `frames` frames and reads back its screenshot.
Shot RunAndCapture(long frames, const std::string& file) {
    Shot shot;
    engine::Runtime runtime;
    platform::SettingsStore::SetCurrent(std::make_shared<platform::MemorySettingsStore>());
    EXPECT_TRUE(engine::SceneManager::LoadSceneImmediate("Splash"));
    app::Options options;
    options.screenshot = file;
    options.frames = frames;
    EXPECT_EQ(app::RunWindowed(options, runtime), 0);
    shot.scene = engine::SceneManager::ActiveSceneName();
    shot.picture = SDL_LoadBMP(file.c_str());
    return shot;
}

Uint32 Pixel(const SDL_Surface* s, int x, int y) {
    return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
}

// Pixels (every other one) that differ from the background colour of the bottom-left corner.
int Marked(const SDL_Surface* s) {
    Uint32 background = Pixel(s, 0, s->h - 1);
    int marked = 0;
    for (int y = 0; y < s->h; y += 2)
        for (int x = 0; x < s->w; x += 2)
            if (Pixel(s, x, y) != background) ++marked;
    return marked;
}

int Differing(const SDL_Surface* a, const SDL_Surface* b) {
    int n = 0;
    for (int y = 0; y < a->h; y += 2)
        for (int x = 0; x < a->w; x += 2)
            if (Pixel(a, x, y) != Pixel(b, x, y)) ++n;
    return n;
}

// The picture shrunk by `factor` in each direction (each pixel the mean of its block), RGBA.
struct Small {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
};

Small Shrink(const SDL_Surface* s, int factor) {
    Small out;
    out.w = s->w / factor;
    out.h = s->h / factor;
    out.rgba.resize(static_cast<std::size_t>(out.w) * static_cast<std::size_t>(out.h) * 4);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy) {
                    const auto* row = static_cast<const unsigned char*>(s->pixels) + (y * factor + dy) * s->pitch;
                    for (int dx = 0; dx < factor; ++dx) sum += row[(x * factor + dx) * 4 + c];
                }
                out.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(out.w) + static_cast<std::size_t>(x)) * 4 +
                         static_cast<std::size_t>(c)] = static_cast<unsigned char>(sum / (factor * factor));
            }
    return out;
}

// Reads a PNG as the game writes them (8-bit RGBA, one IDAT, rows without filters).
std::optional<Small> ReadOwnPng(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    auto at32 = [&](std::size_t i) {
        return (static_cast<std::uint32_t>(bytes[i]) << 24) | (static_cast<std::uint32_t>(bytes[i + 1]) << 16) |
               (static_cast<std::uint32_t>(bytes[i + 2]) << 8) | bytes[i + 3];
    };
    if (bytes.size() < 8 + 25 + 12) return std::nullopt;
    Small out;
    out.w = static_cast<int>(at32(16));
    out.h = static_cast<int>(at32(20));
    std::size_t idat = 8 + 25;
    if (std::string(bytes.begin() + static_cast<long>(idat) + 4, bytes.begin() + static_cast<long>(idat) + 8) != "IDAT")
        return std::nullopt;
    std::size_t rowBytes = static_cast<std::size_t>(out.w) * 4 + 1;
    std::vector<unsigned char> raw(rowBytes * static_cast<std::size_t>(out.h));
    uLongf rawSize = raw.size();
    if (uncompress(raw.data(), &rawSize, bytes.data() + idat + 8, at32(idat)) != Z_OK || rawSize != raw.size())
        return std::nullopt;
    for (int y = 0; y < out.h; ++y) {
        if (raw[static_cast<std::size_t>(y) * rowBytes] != 0) return std::nullopt;
        out.rgba.insert(out.rgba.end(), raw.begin() + static_cast<long>(static_cast<std::size_t>(y) * rowBytes + 1),
                        raw.begin() + static_cast<long>(static_cast<std::size_t>(y + 1) * rowBytes));
    }
    return out;
}

TEST(WindowScreenshot, ShowsTheSplashAndThenTheFirstLevel) {
    VirtualDisplay display;
    if (display.Display().empty()) GTEST_SKIP() << "no virtual display (Xvfb) could be started";
    ScopedEnv displayVar("DISPLAY", display.Display());
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    ScopedEnv video("SDL_VIDEODRIVER", "x11");
    ScopedEnv country("ZERBIN_COUNTRY", "TR");  // a country not asked for consent: no popup
    KeepDisplayLibrariesLoaded();
    ASSERT_TRUE(app::WindowAvailable());

    testsupport::TempDir dir;
    platform::SetDataDirectory(dir.Path());
    Shot splash = RunAndCapture(10, dir.File("splash.bmp"));
    Shot level = RunAndCapture(200, dir.File("level.bmp"));  // 1 s on the splash, 1 s held, then the level

    EXPECT_EQ(splash.scene, "Splash");
    EXPECT_EQ(level.scene.rfind("Level", 0), 0u) << level.scene;
    ASSERT_TRUE(splash.picture) << SDL_GetError();
    ASSERT_TRUE(level.picture) << SDL_GetError();
    SDL_Surface* a = SDL_ConvertSurfaceFormat(splash.picture, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* b = SDL_ConvertSurfaceFormat(level.picture, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_TRUE(a && b);
    // The game's whole logical screen, not the window's size.
    EXPECT_EQ(a->w, 1080);
    EXPECT_EQ(a->h, 1920);
    // Neither picture is an empty window, and they are not the same picture.
    EXPECT_GT(Marked(a), 500);
    EXPECT_GT(Marked(b), 500);
    EXPECT_GT(Differing(a, b), 500);

    // The level looks like its reference picture (tests/app/reference), shrunk eight times and
    // compared with a tolerance for the odd pixel of smoothing. ZERBIN_UPDATE_REFERENCE=1
    // writes the reference instead.
    const int FACTOR = 8;
    const std::string reference = std::string(ZERBIN_CONTENT_DIR) + "/../tests/app/reference/first-level.png";
    Small small = Shrink(b, FACTOR);
    if (std::getenv("ZERBIN_UPDATE_REFERENCE")) {
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormatFrom(small.rgba.data(), small.w, small.h, 32, small.w * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
        std::string error;
        ASSERT_TRUE(out && app::window::SavePicture(out, reference, error)) << error;
        SDL_FreeSurface(out);
    }
    std::optional<Small> expected = ReadOwnPng(reference);
    ASSERT_TRUE(expected) << "cannot read " << reference;
    ASSERT_EQ(expected->w, small.w);
    ASSERT_EQ(expected->h, small.h);
    long total = 0;
    int off = 0;
    for (std::size_t i = 0; i < small.rgba.size(); i += 4) {
        int d = 0;
        for (std::size_t c = 0; c < 3; ++c) d = std::max(d, std::abs(small.rgba[i + c] - expected->rgba[i + c]));
        total += d;
        if (d > 48) ++off;
    }
    long pixels = static_cast<long>(small.rgba.size() / 4);
    EXPECT_LT(total / pixels, 4) << "mean difference from the reference";
    EXPECT_LT(off, pixels / 50) << "pixels far from the reference";
    for (SDL_Surface* s : {a, b, splash.picture, level.picture}) SDL_FreeSurface(s);
}

TEST(WindowScreenshot, PngFilesHoldThePixels) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(s);
    for (int i = 0; i < 6; ++i) static_cast<Uint32*>(s->pixels)[i] = SDL_MapRGBA(s->format, 10 * i, 20, 30, 255);
    testsupport::TempDir dir;
    std::string error;
    ASSERT_TRUE(app::window::SavePicture(s, dir.File("x.PNG"), error)) << error;
    EXPECT_FALSE(app::window::SavePicture(s, dir.File("missing/x.png"), error));
    EXPECT_FALSE(error.empty());
    SDL_FreeSurface(s);

    std::ifstream f(dir.File("x.PNG"), std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 33u);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
    auto at32 = [&](std::size_t i) {
        return (static_cast<unsigned>(bytes[i]) << 24) | (bytes[i + 1] << 16) | (bytes[i + 2] << 8) | bytes[i + 3];
    };
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    EXPECT_EQ(at32(16), 3u);
    EXPECT_EQ(at32(20), 2u);
    // The image data unpacks to two rows of a filter byte and three RGBA pixels.
    std::size_t idat = 8 + 25;
    ASSERT_EQ(std::string(bytes.begin() + static_cast<long>(idat) + 4, bytes.begin() + static_cast<long>(idat) + 8), "IDAT");
    std::vector<unsigned char> raw(2 * 13);
    uLongf rawSize = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &rawSize, bytes.data() + idat + 8, at32(idat)), Z_OK);
    ASSERT_EQ(rawSize, raw.size());
    EXPECT_EQ(raw[0], 0);
    EXPECT_EQ(raw[1 + 4 * 2], 20);  // red of the third pixel of the first row
    EXPECT_EQ(raw[13 + 1 + 4 * 0], 30);  // red of the first pixel of the second row
    EXPECT_EQ(raw[13 + 1 + 3], 255);
}

}  // namespace
