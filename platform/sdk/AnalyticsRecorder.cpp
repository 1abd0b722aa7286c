/*
 * Records analytics and attribution events in two memory lists and writes each one through to the
 * events file while one is open. The recorder's functions share a single state behind one mutex,
 * and the queries read the lists, not the file. Social start-up is the one step that finishes
 * later, through a post to the main thread. A generation number tells such a completion whether
 * the state has been reset since it was posted.
 */
#include "platform/sdk/AnalyticsRecorder.h"

#include <fstream>
#include <memory>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

namespace platform {
namespace {

struct RecorderState {
    std::vector<RecordedEvent> analytics;
    std::vector<RecordedEvent> attribution;
    std::unique_ptr<std::ofstream> file;
    std::string filePath;
    bool collectionEnabled = true;
    bool logEventFails = false;
    bool socialInitFails = false;
    bool socialInitialized = false;
    int socialInitializeCount = 0;
    int appActivationCount = 0;
    int attributionStartCount = 0;
    AttributionConfig attributionConfig;
    // Counts resets and is the one field that Reset carries over; starting again from 0 would let
    // an old completion pass for a current one.
    unsigned generation = 0;
};

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

RecorderState& State() {
    static RecorderState state;
    return state;
}

// Keeps the event and appends its line; the caller holds the lock.
void Record(std::vector<RecordedEvent>& list, RecordedEvent event) {
    RecorderState& s = State();
    // The event joins the list before the file is touched, so it can still be queried when the
    // write below throws.
    list.push_back(std::move(event));
    if (!s.file) return;
    *s.file << list.back().JsonLine() << '\n';
    // Flushing each line makes a failed write show up in the check below, for the event that
    // caused it, instead of at some later event.
    s.file->flush();
    // A stream stays in its failed state, so after one failure each further event throws as well,
    // until another file is opened, the file is closed or the recorder is reset.
    if (!*s.file) throw AnalyticsError("the events file " + s.filePath + " cannot be written");
}

}  // namespace

std::string AnalyticsParameter::Text() const {
    if (const auto* text = std::get_if<std::string>(&Value)) return *text;
    if (const auto* number = std::get_if<std::int64_t>(&Value)) return std::to_string(*number);
    // The JSON form is short and keeps a double recognisable: 0.5 gives "0.5" and 2.0 gives "2.0",
    // while the integer 2 gives "2". A script that compares a double parameter with "2" therefore
    // finds no match.
    return nlohmann::json(std::get<double>(Value)).dump();
}

// Only the text counts, not the stored type, so the integer 3 and the string "3" both match "3".
// When a name occurs more than once, one matching value is enough.
bool RecordedEvent::HasParameter(const std::string& key, const std::string& text) const {
    for (const AnalyticsParameter& p : params)
        if (p.Name == key && p.Text() == text) return true;
    return false;
}

std::string RecordedEvent::JsonLine() const {
    // The ordered type keeps the keys as inserted, where the plain one would sort them. A
    // level_start event at 1.5 seconds with level 3 gives
    // {"t":1.5,"name":"level_start","params":{"level":3}}.
    nlohmann::ordered_json line;
    line["t"] = t;
    line["name"] = name;
    // Created as an object explicitly, so that an event without parameters writes {} and not null.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // Visiting the variant hands over the stored type, which keeps numbers unquoted. If a name is
    // repeated, the last value wins in the line, although the list in memory keeps them all.
    for (const AnalyticsParameter& p : params)
        std::visit([&](const auto& v) { object[p.Name] = v; }, p.Value);
    line["params"] = std::move(object);
    // Texts that are not valid UTF-8 are written with replacement characters, never dropped.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsRecorder::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(Mutex());
    State().collectionEnabled = enabled;
}

bool AnalyticsRecorder::AnalyticsCollectionEnabled() {
    std::lock_guard lock(Mutex());
    return State().collectionEnabled;
}

void AnalyticsRecorder::LogEvent(const std::string& name) { LogEvent(name, {}); }

void AnalyticsRecorder::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    std::lock_guard lock(Mutex());
    if (State().logEventFails) throw AnalyticsError("the analytics service failed to log " + name);
    Record(State().analytics, RecordedEvent{engine::Time::realtimeSinceStartup, name, parameters});
}

void AnalyticsRecorder::StartAttribution(const AttributionConfig& config) {
    if (config.appToken.empty()) {
        engine::Log::Warning("Attribution not started: the attribution app token is not set");
        return;
    }
    std::lock_guard lock(Mutex());
    // Repeated starts all count, and the newest configuration replaces the one before.
    ++State().attributionStartCount;
    State().attributionConfig = config;
}

int AnalyticsRecorder::AttributionStartCount() {
    std::lock_guard lock(Mutex());
    return State().attributionStartCount;
}

AttributionConfig AnalyticsRecorder::LastAttributionConfig() {
    std::lock_guard lock(Mutex());
    return State().attributionConfig;
}

void AnalyticsRecorder::TrackAttributionEvent(const std::string& eventToken) {
    if (eventToken.empty()) {
        engine::Log::Warning("Attribution event not tracked: its event token is not set");
        return;
    }
    std::lock_guard lock(Mutex());
    Record(State().attribution, RecordedEvent{engine::Time::realtimeSinceStartup, eventToken, {}});
}

bool AnalyticsRecorder::IsSocialInitialized() {
    std::lock_guard lock(Mutex());
    return State().socialInitialized;
}

void AnalyticsRecorder::InitializeSocial(std::function<void()> onInitComplete,
                                         std::function<void(bool)> /*onHideGame*/) {
    unsigned generation;
    {
        std::lock_guard lock(Mutex());
        ++State().socialInitializeCount;
        // Taken under the same lock as the count, so the posted completion is tied to the state in
        // which it was requested.
        generation = State().generation;
    }
    engine::MainThread::Post([generation, done = std::move(onInitComplete)] {
        {
            std::lock_guard lock(Mutex());
            // If Reset ran in between, say from generation 3 to 4, the completion leaves the new
            // state alone and does not call back.
            if (State().generation != generation) return;
            // A failed start-up still calls back below, so the receiver has to ask
            // IsSocialInitialized for the outcome. A success from an earlier call is not taken
            // back.
            if (!State().socialInitFails) State().socialInitialized = true;
        }
        // Called outside the lock, because the callback may well ask IsSocialInitialized or log an
        // event, and both take the same mutex.
        if (done) done();
    });
}

void AnalyticsRecorder::ActivateApp() {
    std::lock_guard lock(Mutex());
    ++State().appActivationCount;
}

int AnalyticsRecorder::SocialInitializeCount() {
    std::lock_guard lock(Mutex());
    return State().socialInitializeCount;
}

int AnalyticsRecorder::AppActivationCount() {
    std::lock_guard lock(Mutex());
    return State().appActivationCount;
}

bool AnalyticsRecorder::OpenEventsFile(const std::string& path, std::string& error) {
    std::unique_ptr<std::ofstream> file;
    if (!path.empty()) {
        // The new file is opened before the state is touched, so a failure leaves the current
        // events file in use. Binary mode keeps the line break a single character on every
        // platform.
        file = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::app);
        if (!*file) {
            error = path + ": cannot be opened for writing";
            return false;
        }
    }
    std::lock_guard lock(Mutex());
    State().file = std::move(file);
    State().filePath = path;
    return true;
}

std::vector<RecordedEvent> AnalyticsRecorder::AnalyticsEvents() {
    std::lock_guard lock(Mutex());
    return State().analytics;
}

std::vector<RecordedEvent> AnalyticsRecorder::AttributionEvents() {
    std::lock_guard lock(Mutex());
    return State().attribution;
}

bool AnalyticsRecorder::WasSent(const std::string& name,
                                const std::vector<std::pair<std::string, std::string>>& params,
                                double since) {
    std::lock_guard lock(Mutex());
    for (const RecordedEvent& e : State().analytics) {
        if (e.t < since || e.name != name) continue;
        bool all = true;
        // An empty parameter list leaves this true, so the name and time alone decide. For an
        // event with level 3 and a second parameter, asking for level "3" matches and level "4"
        // does not.
        for (const auto& [key, text] : params) all = all && e.HasParameter(key, text);
        if (all) return true;
    }
    return false;
}

std::vector<std::string> AnalyticsRecorder::DescribeSince(double since) {
    std::lock_guard lock(Mutex());
    std::vector<std::string> out;
    for (const RecordedEvent& e : State().analytics)
        if (e.t >= since) out.push_back(e.JsonLine());
    return out;
}

void AnalyticsRecorder::SetLogEventFails(bool fails) {
    std::lock_guard lock(Mutex());
    State().logEventFails = fails;
}

void AnalyticsRecorder::SetSocialInitFails(bool fails) {
    std::lock_guard lock(Mutex());
    State().socialInitFails = fails;
}

void AnalyticsRecorder::Reset() {
    std::lock_guard lock(Mutex());
    const unsigned generation = State().generation + 1;
    // Replacing the state also destroys the stream, which closes the events file.
    State() = RecorderState{};
    State().generation = generation;
}

}  // namespace platform

ZERBIN_ENGINE_SYSTEM(AnalyticsRecorder, [] { platform::AnalyticsRecorder::Reset(); }, {})
