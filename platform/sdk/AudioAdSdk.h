#pragma once
// Stand-in for the audio-ad network's SDK: start-up with an API key and a store id, audio-ad
// units that load by themselves, link their logo to a screen rectangle, report availability and
// play an ad with show, close and click callbacks, and the application-pause hook.
//
// Simulated: start-up completes `initializeSeconds` of real time after Initialize; a unit made
// after start-up (or alive when it completes) fills `fillSeconds` later unless the network is
// told not to fill; a shown ad reports "show" in the next frame and "close" `playSeconds`
// later. Every callback runs on the main thread at the start of a frame. The SDK keeps a
// playing unit alive until its ad closes, as the real one does. Every call is recorded for
// tests. Everything returns to the defaults with every new engine runtime.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace platform {

enum class AudioAdLogLevel { None, Error, Info, Debug };
enum class AudioAdType { AudioLogoAd, AudioIconAd };
enum class AudioAdPosition { TopLeft, TopCenter, TopRight, CenterLeft, Center, CenterRight, BottomLeft, BottomCenter, BottomRight };
enum class AudioAdSizingMethod { Fixed, Flexible };
enum class AudioAdActionButton { Mute, Close };

// A screen rectangle in pixels, origin bottom-left.
struct AudioAdRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// Where a unit's logo is drawn.
struct AudioAdLogoLink {
    AudioAdPosition position = AudioAdPosition::BottomCenter;
    AudioAdRect rect;
    std::string canvas;  // the name of the canvas's object
    AudioAdSizingMethod sizing = AudioAdSizingMethod::Flexible;
};

struct AudioAdTimings {
    double initializeSeconds = 0.5;
    double fillSeconds = 1.0;
    double playSeconds = 15.0;
};

class AudioAdUnit : public std::enable_shared_from_this<AudioAdUnit> {
public:
    // A new unit; it starts loading once the SDK has started.
    static std::shared_ptr<AudioAdUnit> Create(AudioAdType type);

    void LinkLogoToRect(AudioAdPosition position, AudioAdRect rect, const std::string& canvas,
                        AudioAdSizingMethod sizing);
    void SetAudioAdActionButton(AudioAdActionButton type, int value);
    bool IsAdAvailable() const { return _available; }
    // Plays the loaded ad; nothing when none is available.
    void ShowAd();

    engine::Event<bool> OnAvailabilityChanged;
    engine::Event<> OnShow;
    engine::Event<> OnClose;
    engine::Event<> OnClick;

    // ---- Tests ---------------------------------------------------------------------------
    AudioAdType Type() const { return _type; }
    const std::optional<AudioAdLogoLink>& Logo() const { return _logo; }
    std::optional<std::pair<AudioAdActionButton, int>> ActionButton() const { return _actionButton; }
    bool IsPlaying() const { return _playing; }
    // The listener taps the logo while the ad plays.
    void Click();

    explicit AudioAdUnit(AudioAdType type) : _type(type) {}

private:
    friend class AudioAdSdk;
    void StartLoading();

    AudioAdType _type;
    std::optional<AudioAdLogoLink> _logo;
    std::optional<std::pair<AudioAdActionButton, int>> _actionButton;
    bool _loading = false;
    bool _available = false;
    bool _playing = false;
};

class AudioAdSdk {
public:
    // Raised once start-up has completed.
    static inline engine::Event<> OnInitializationFinished;

    static void Initialize(const std::string& apiKey, const std::string& storeId);
    static void SetLogLevel(AudioAdLogLevel level);
    static void OnApplicationPause(bool paused);

    // ---- Tests and play scripts ------------------------------------------------------------
    static bool IsInitialized();
    static AudioAdLogLevel LogLevel();
    static bool IsPaused();
    // Whether Initialize received a key and a store id (their values are never kept).
    static bool ReceivedApiKey();
    static bool ReceivedStoreId();
    // The network fills (the default) or never fills.
    static void SetFill(bool fill);
    static void SetTimings(const AudioAdTimings& timings);
    static AudioAdTimings Timings();
    // The names of the calls received, oldest first ("Initialize", "CreateAudioAd", "ShowAd", ...).
    static std::vector<std::string> Calls();
    static int CallCount(const std::string& name);

    // Runs the callbacks that are due (the engine does it at the start of every frame).
    static void RunDue();
    static void Reset();

private:
    friend class AudioAdUnit;
    static void Record(std::string name);
};

}  // namespace platform
