/*
 * Simulates an audio-ad network with a queue of delayed callbacks that RunDue works off in the
 * input phase. A unit created before start-up has completed waits in a list of weak pointers and
 * begins loading at completion; a later one begins at once. A filled unit becomes available,
 * ShowAd turns that into playing, and the close callback ends it. Loading starts only once in a
 * unit's life, so each further ad needs a new unit. The state has no lock, so all calls belong on
 * one thread.
 */
#include "platform/sdk/AudioAdSdk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Runtime.h"

namespace platform {
namespace {

struct Pending {
    std::int64_t dueMicros;
    std::function<void()> callback;
};

struct State {
    bool initializeCalled = false;
    bool initialized = false;
    bool receivedApiKey = false;
    bool receivedStoreId = false;
    AudioAdLogLevel logLevel = AudioAdLogLevel::Error;
    bool paused = false;
    bool fill = true;
    AudioAdTimings timings;
    std::vector<std::string> calls;
    std::vector<Pending> pending;                    // in scheduling order
    std::vector<std::weak_ptr<AudioAdUnit>> waiting;  // made before start-up completed
};

State& Get() {
    static State state;
    return state;
}

// Runs `callback` in the first frame that begins at least `seconds` after now.
void Schedule(double seconds, std::function<void()> callback) {
    // Negative delays count as 0, and the rest is rounded to whole microseconds: 0.5 seconds
    // becomes 500000.
    const std::int64_t due = engine::Loop::RealMicros() + static_cast<std::int64_t>(std::llround(std::max(0.0, seconds) * 1e6));
    Get().pending.push_back(Pending{due, std::move(callback)});
}

void RunGuarded(const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    } catch (...) {
        engine::Log::Error("AudioAdSdk: a callback threw a non-standard exception");
    }
}

}  // namespace

// ---- Units ---------------------------------------------------------------------------------

std::shared_ptr<AudioAdUnit> AudioAdUnit::Create(AudioAdType type) {
    AudioAdSdk::Record("CreateAudioAd");
    // Units have to be owned by a shared_ptr: StartLoading takes a weak pointer to the unit and
    // ShowAd a shared one, and neither works on a unit built directly.
    auto unit = std::make_shared<AudioAdUnit>(type);
    if (Get().initialized) unit->StartLoading();
    else Get().waiting.push_back(unit);
    return unit;
}

void AudioAdUnit::StartLoading() {
    if (_loading || _available) return;
    _loading = true;
    // A weak pointer lets the owner drop a unit while it loads; its fill then finds nothing and
    // ends quietly.
    std::weak_ptr<AudioAdUnit> weak = weak_from_this();
    // Read when loading starts, so a later SetFill does not change a load already under way.
    const bool fills = Get().fill;
    Schedule(Get().timings.fillSeconds, [weak, fills] {
        auto unit = weak.lock();
        if (!unit) return;
        unit->_loading = false;
        if (!fills) return;
        // Set before the event, so a handler can call ShowAd straight away.
        unit->_available = true;
        unit->OnAvailabilityChanged.Invoke(true);
    });
}

void AudioAdUnit::LinkLogoToRect(AudioAdPosition position, AudioAdRect rect, const std::string& canvas,
                                 AudioAdSizingMethod sizing) {
    AudioAdSdk::Record("LinkLogoToRect");
    _logo = AudioAdLogoLink{position, rect, canvas, sizing};
}

void AudioAdUnit::SetAudioAdActionButton(AudioAdActionButton type, int value) {
    AudioAdSdk::Record("SetAudioAdActionButton");
    _actionButton = std::make_pair(type, value);
}

void AudioAdUnit::ShowAd() {
    AudioAdSdk::Record("ShowAd");
    if (!_available || _playing) return;
    // Both flags change before the event, so a handler that calls ShowAd again is turned away by
    // the check above.
    _available = false;
    _playing = true;
    OnAvailabilityChanged.Invoke(false);
    // The SDK holds a playing unit until its ad has closed.
    std::shared_ptr<AudioAdUnit> self = shared_from_this();
    // Queued ahead of the close, so show comes first even when playSeconds is 0 and both run in
    // the same frame.
    Schedule(0, [self] { self->OnShow.Invoke(); });
    Schedule(Get().timings.playSeconds, [self] {
        self->_playing = false;
        self->OnClose.Invoke();
    });
}

void AudioAdUnit::Click() {
    if (_playing) OnClick.Invoke();
}

// ---- SDK -----------------------------------------------------------------------------------

void AudioAdSdk::Record(std::string name) { Get().calls.push_back(std::move(name)); }

void AudioAdSdk::Initialize(const std::string& apiKey, const std::string& storeId) {
    Record("Initialize");
    State& s = Get();
    s.receivedApiKey = !apiKey.empty();
    s.receivedStoreId = !storeId.empty();
    // A repeated call updates what was received but starts no second countdown, so completion is
    // raised once per runtime.
    if (s.initializeCalled) return;
    s.initializeCalled = true;
    Schedule(s.timings.initializeSeconds, [] {
        State& st = Get();
        // Set before the event, so a unit created by a handler starts loading directly and does
        // not join the waiting list. With the default timings, a unit made before start-up fills
        // about 1.5 seconds after Initialize: 0.5 for start-up and 1.0 for the fill.
        st.initialized = true;
        OnInitializationFinished.Invoke();
        for (auto& weak : std::exchange(st.waiting, {}))
            if (auto unit = weak.lock()) unit->StartLoading();
    });
}

void AudioAdSdk::SetLogLevel(AudioAdLogLevel level) {
    Record("SetLogLevel");
    Get().logLevel = level;
}

void AudioAdSdk::OnApplicationPause(bool paused) {
    Record("OnApplicationPause");
    Get().paused = paused;
}

bool AudioAdSdk::IsInitialized() { return Get().initialized; }
AudioAdLogLevel AudioAdSdk::LogLevel() { return Get().logLevel; }
bool AudioAdSdk::IsPaused() { return Get().paused; }
bool AudioAdSdk::ReceivedApiKey() { return Get().receivedApiKey; }
bool AudioAdSdk::ReceivedStoreId() { return Get().receivedStoreId; }
void AudioAdSdk::SetFill(bool fill) { Get().fill = fill; }
void AudioAdSdk::SetTimings(const AudioAdTimings& timings) { Get().timings = timings; }
AudioAdTimings AudioAdSdk::Timings() { return Get().timings; }
std::vector<std::string> AudioAdSdk::Calls() { return Get().calls; }

int AudioAdSdk::CallCount(const std::string& name) {
    const auto& calls = Get().calls;
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

void AudioAdSdk::RunDue() {
    const std::int64_t now = engine::Loop::RealMicros();
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (Pending& p : Get().pending) (p.dueMicros <= now ? due : later).push_back(std::move(p));
    // The queue is put back before any callback runs, because callbacks add to it; restoring it
    // afterwards would lose their entries. Callbacks due in the same frame run in scheduling
    // order, not by due time.
    Get().pending = std::move(later);
    for (const Pending& p : due) RunGuarded(p.callback);
}

void AudioAdSdk::Reset() {
    // The event is a static member outside State, so replacing the state would leave its old
    // handlers subscribed.
    OnInitializationFinished.Clear();
    // Dropping the queue also releases units that were kept alive by playing, and their close is
    // never raised.
    Get() = State{};
}

}  // namespace platform

namespace {

void InstallAudioAdSdk() {
    platform::AudioAdSdk::Reset();
    engine::Loop::AddHook(engine::Phase::Input, [] { platform::AudioAdSdk::RunDue(); });
}

}  // namespace

ZERBIN_ENGINE_SYSTEM(AudioAdSdk, InstallAudioAdSdk, [] { platform::AudioAdSdk::Reset(); })
