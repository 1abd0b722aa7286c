/*
 * Runs the game in an SDL window. RunWindowed installs the stop signals and hands over to
 * WindowRun, whose loop takes the events, passes them to the input mapper, steps the engine,
 * paints into an off-screen texture and copies that, letterboxed, to the window. The loop ends on
 * a close event, a signal or the frame limit. The render target is state shared between the steps:
 * painting and the screenshot need the texture bound, and Present switches back to the window.
 * WindowAvailable is a separate probe that starts and stops SDL's video part.
 */
#include "app/window/Window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

#include "app/window/AdPanel.h"
#include "app/window/AudioOutput.h"
#include "app/window/DrawList.h"
#include "app/window/InputMapper.h"
#include "app/window/Painter.h"
#include "app/window/ScreenMapping.h"
#include "app/window/Screenshot.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/audio/SoundManager.h"
#include "engine/input/Input.h"

namespace app {
namespace {

using window::Key;

constexpr double MAX_FRAME_SECONDS = 0.25;  // a stall slows the game down rather than jumping it
constexpr double TARGET_FRAME_SECONDS = 1.0 / 60;
constexpr float SCREEN_FRACTION = 0.9f;     // of the display's usable height

// The handler only sets this flag, since little else is allowed inside a signal handler; the frame
// loop looks at it.
volatile std::sig_atomic_t g_stop = 0;
void OnStopSignal(int) { g_stop = 1; }

// Goes by key code, not key position, so the letters follow the keyboard layout. Keys without a
// mapping give nullopt and their events are dropped.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_s: return Key::Shake;
        case SDLK_1: return Key::Portrait;
        case SDLK_2: return Key::UpsideDown;
        case SDLK_3: return Key::LandscapeLeft;
        case SDLK_4: return Key::LandscapeRight;
        case SDLK_LEFT: return Key::TiltLeft;
        case SDLK_RIGHT: return Key::TiltRight;
        case SDLK_UP: return Key::TiltUp;
        case SDLK_DOWN: return Key::TiltDown;
        case SDLK_z: return Key::PinchIn;
        case SDLK_x: return Key::PinchOut;
        case SDLK_q: return Key::TurnLeft;
        case SDLK_e: return Key::TurnRight;
        default: return std::nullopt;
    }
}

// Other buttons give -1, which both callers must check before passing the number on.
int ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_MIDDLE: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        default: return -1;
    }
}

// A portrait window as tall as most of the display, in the game's proportions.
void WindowSize(int& width, int& height) {
    float aspect = static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
    // These values remain if neither display query succeeds.
    SDL_Rect usable{0, 0, 540, 960};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    // Height leads: 1080 usable pixels give 972, and a 9:16 game is then about 547 wide. Only if
    // that is too wide for the display does the width lead, with the height recomputed to keep the
    // proportions.
    float h = static_cast<float>(usable.h) * SCREEN_FRACTION;
    float w = h * aspect;
    if (w > static_cast<float>(usable.w) * SCREEN_FRACTION) {
        w = static_cast<float>(usable.w) * SCREEN_FRACTION;
        h = w / aspect;
    }
    width = std::max(90, static_cast<int>(w));
    height = std::max(160, static_cast<int>(h));
}

// The game's screen inside the window's pixels, letterboxed.
SDL_Rect Viewport(SDL_Renderer* renderer) {
    int ow = 1, oh = 1;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    window::PixelRect v = window::Letterbox(ow, oh, engine::Screen::width, engine::Screen::height);
    return {v.x, v.y, v.width, v.height};
}

// One run from opening to clean-up. It keeps references to the options and the runtime, so both
// must outlive it.
class WindowRun {
public:
    WindowRun(const Options& options, engine::Runtime& runtime) : _options(options), _runtime(runtime) {}
    // Also cleans up after an Open that stopped halfway, hence the null checks. The order matters:
    // the engine lets go of the audio output before it is destroyed, and the painter and texture
    // go before the renderer they were made with, the renderer before its window.
    ~WindowRun() {
        engine::SoundManager::SetOutput(nullptr);
        _audio.reset();
        _painter.reset();
        if (_target) SDL_DestroyTexture(_target);
        if (_renderer) SDL_DestroyRenderer(_renderer);
        if (_window) SDL_DestroyWindow(_window);
        if (TTF_WasInit()) TTF_Quit();
        SDL_Quit();
    }

    int Run() {
        if (!Open()) {
            _runtime.Quit();
            return 1;
        }
        bool screenshot = !_options.screenshot.empty();
        // -1 means no limit. A screenshot needs at least one frame, so a frame count of 0 becomes
        // 1 there, while without a screenshot it skips the loop altogether.
        long lastFrame = screenshot ? std::max(1L, _options.frames.value_or(1)) : _options.frames.value_or(-1);
        long frame = 0;
        Uint64 frequency = SDL_GetPerformanceFrequency();
        Uint64 previous = SDL_GetPerformanceCounter();
        while (!_quit && !g_stop && (lastFrame < 0 || frame < lastFrame)) {
            Uint64 frameStart = SDL_GetPerformanceCounter();
            Events();
            // Checked again because the events just handled may have asked to quit; otherwise one
            // more frame would run.
            if (_quit || g_stop) break;
            if (_minimized) {
                // Sleeps up to 100 ms or until an event arrives, which stays queued for Events as
                // no place to store it is given. Resetting the clock keeps the minimized time out
                // of the next frame's length.
                SDL_WaitEventTimeout(nullptr, 100);
                previous = SDL_GetPerformanceCounter();
                continue;
            }
            // The fixed length serves screenshot runs and the first frame, which has no earlier
            // one to measure from.
            double seconds = engine::Loop::FrameLength();
            if (!screenshot && frame > 0) {
                Uint64 now = SDL_GetPerformanceCounter();
                // A two-second stall counts as 0.25 s, and the lower bound keeps the length above
                // zero.
                seconds = std::clamp(static_cast<double>(now - previous) / static_cast<double>(frequency), 1e-4,
                                     MAX_FRAME_SECONDS);
            }
            previous = SDL_GetPerformanceCounter();
            _input.SetBlocked(window::FullScreenAdShowing());
            _input.Frame(seconds);
            if (screenshot) engine::Loop::Step();
            else engine::Loop::Step(seconds);
            ++frame;

            // Bound again for each frame because Present leaves the window as the target.
            SDL_SetRenderTarget(_renderer, _target);
            _painter->Draw(window::BuildDrawList(), engine::SceneManager::ActiveSceneName(),
                           window::FullScreenAdShowing());
            // The counter has already gone up, so this is true after the last requested frame is
            // painted. It must come before Present, while the texture is still the render target.
            if (screenshot && frame == lastFrame && !SaveScreenshot()) _status = 1;
            Present();
            if (!screenshot) {
                // Time spent waiting for the display in Present is included, so the delay fills
                // only what remains: after 10 ms of work, 6 ms of the 16.7 ms frame.
                double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(frequency);
                if (spent < TARGET_FRAME_SECONDS) SDL_Delay(static_cast<Uint32>((TARGET_FRAME_SECONDS - spent) * 1000));
            }
        }
        // The runtime quits while the window and audio still exist; they go with this object
        // afterwards.
        _runtime.Quit();
        return _status;
    }

private:
    // On failure it returns at once and leaves what was already made to the destructor.
    bool Open() {
        // Must precede SDL_Init, or SDL could install its own handlers for the interrupt and
        // terminate signals.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // SDL reads this when a texture is created, so it has to be set before the game's screen
        // is made.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail("cannot start the window");
        if (TTF_Init() != 0) return Fail("cannot start the font renderer");
        int w = 0, h = 0;
        WindowSize(w, h);
        _window = SDL_CreateWindow("zerbin4", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
        if (!_window) return Fail("cannot open the window");
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
        // Without an accelerated renderer the software one is tried, again with render targets,
        // which the game's screen depends on.
        if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (!_renderer) return Fail("cannot draw in the window");
        // The game draws on its own logical screen, which the window shows scaled.
        _target = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, engine::Screen::width,
                                    engine::Screen::height);
        if (!_target) return Fail("cannot make the game's screen");
        _painter = std::make_unique<window::Painter>(_renderer);
        _audio = std::make_unique<window::AudioOutput>();
        // The engine gets a plain pointer; ownership stays here, so the destructor has to take it
        // back first.
        engine::SoundManager::SetOutput(_audio.get());
        return true;
    }

    // Returns false so that Open can fail in a single statement. SDL_ttf reports through SDL's
    // error text too, so one message form covers both.
    bool Fail(const char* what) {
        std::fprintf(stderr, "zerbin4: %s: %s\n", what, SDL_GetError());
        _status = 1;
        return false;
    }

    // Window points to the game's logical screen (origin top left); points on the black bars
    // fall outside it.
    engine::Vector2 ToGame(int x, int y) const {
        // Mouse events count in window points, the letterbox in output pixels. The two can differ
        // on dense displays, so both sizes go into the conversion.
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(_window, &ww, &wh);
        SDL_GetRendererOutputSize(_renderer, &ow, &oh);
        return window::WindowToGame({static_cast<float>(x), static_cast<float>(y)}, ww, wh, ow, oh,
                                    engine::Screen::width, engine::Screen::height);
    }

    // A press on a black bar is not a touch; a finger already down follows the pointer there
    // (held at the screen's edge).
    void Press(int button, int x, int y) {
        engine::Vector2 at = ToGame(x, y);
        if (button >= 0 && window::OnGameScreen(at, engine::Screen::width, engine::Screen::height))
            _input.MouseDown(button, at);
    }

    // Empties the queue before the frame, so the step sees the input that has arrived so far.
    void Events() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: _quit = true; break;
                case SDL_MOUSEBUTTONDOWN:
                    Press(ButtonOf(e.button.button), e.button.x, e.button.y);
                    break;
                case SDL_MOUSEBUTTONUP:
                    // Unlike a press, a release is passed on from the black bars too, or a finger
                    // that slid there would stay down.
                    if (int b = ButtonOf(e.button.button); b >= 0) _input.MouseUp(b, ToGame(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEMOTION: _input.MouseMove(ToGame(e.motion.x, e.motion.y)); break;
                case SDL_KEYDOWN:
                    // SDL repeats this event while a key is held, so KeyDown may come several
                    // times before one KeyUp.
                    if (auto k = KeyOf(e.key.keysym.sym)) _input.KeyDown(*k);
                    break;
                case SDL_KEYUP:
                    if (auto k = KeyOf(e.key.keysym.sym)) _input.KeyUp(*k);
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                        // Later releases go to another window, so keys and buttons held now would
                        // otherwise stay down.
                        _input.ReleaseAll();
                    } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !_minimized) {
                        // The flag pairs the two Pause calls: a repeated minimize, or a restore
                        // from the maximized state, does nothing.
                        _minimized = true;
                        _input.ReleaseAll();
                        _runtime.Pause(true);
                    } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && _minimized) {
                        _minimized = false;
                        _runtime.Pause(false);
                    }
                    break;
                default: break;
            }
        }
    }

    bool SaveScreenshot() {
        std::string error;
        // The surface is owned here and freed whether or not saving worked; `error` comes from
        // whichever step failed.
        SDL_Surface* picture = window::CaptureTarget(_renderer, error);
        bool saved = picture && window::SavePicture(picture, _options.screenshot, error);
        if (picture) SDL_FreeSurface(picture);
        if (!saved) std::fprintf(stderr, "zerbin4: screenshot not saved: %s\n", error.c_str());
        return saved;
    }

    void Present() {
        // Must come before Viewport: with a texture bound, SDL reports the texture's size as the
        // output size and the letterbox would be wrong.
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        // Clearing to black paints the bars, which the copy below does not cover.
        SDL_RenderClear(_renderer);
        SDL_Rect v = Viewport(_renderer);
        SDL_RenderCopy(_renderer, _target, nullptr, &v);
        SDL_RenderPresent(_renderer);
    }

    const Options& _options;
    engine::Runtime& _runtime;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _target = nullptr;
    std::unique_ptr<window::Painter> _painter;
    std::unique_ptr<window::AudioOutput> _audio;
    window::InputMapper _input;
    bool _quit = false;
    bool _minimized = false;
    int _status = 0;
};

}  // namespace

bool WindowAvailable() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Without a display SDL falls back to drivers that show nothing; those count only when
    // asked for by name (SDL_VIDEODRIVER), e.g. to take screenshots without a display.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    bool invisible = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    bool asked = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    bool available = SDL_GetNumVideoDisplays() > 0 && (!invisible || asked);
    // Balances the init above, so the probe leaves no video part running on its account.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return available;
}

int RunWindowed(const Options& options, engine::Runtime& runtime) {
    // A stop left over from an earlier run would otherwise end this one before its first frame.
    g_stop = 0;
    auto previousInt = std::signal(SIGINT, OnStopSignal);
    auto previousTerm = std::signal(SIGTERM, OnStopSignal);
    // The temporary is destroyed at the end of this statement, so the window is gone before the
    // old signal handlers return.
    int status = WindowRun(options, runtime).Run();
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    return status;
}

}  // namespace app
