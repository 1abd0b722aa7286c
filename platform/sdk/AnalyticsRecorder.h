#pragma once
// Stand-in for the analytics, attribution and social SDKs: every analytics event and every
// attribution event is kept in memory (for tests and play scripts) and, when an events file
// is open, appended to it as one JSON object a line:
//   {"t": <real seconds since start>, "name": "...", "params": {"k": "v", ...}}
// Text parameters are written as JSON strings, integer and double parameters as JSON
// numbers. Attribution events are written the same way (named by their event token, without
// parameters) and are kept in a list of their own. The social SDK's start-up and app
// activations are only kept in memory. Thread-safe; cleared with every new engine runtime.
#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// Raised by the recorder when told to fail, or when the events file cannot be written.
class AnalyticsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An event parameter: a name and a text, 64-bit integer or double value.
struct AnalyticsParameter {
    using ValueType = std::variant<std::string, std::int64_t, double>;

    AnalyticsParameter(std::string name, std::string value) : Name(std::move(name)), Value(std::move(value)) {}
    AnalyticsParameter(std::string name, const char* value) : Name(std::move(name)), Value(std::string(value)) {}
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    AnalyticsParameter(std::string name, I value)
        : Name(std::move(name)), Value(static_cast<std::int64_t>(value)) {}
    AnalyticsParameter(std::string name, double value) : Name(std::move(name)), Value(value) {}

    // The value as the play scripts compare it: the text itself, or the number written out.
    std::string Text() const;
    bool operator==(const AnalyticsParameter&) const = default;

    std::string Name;
    ValueType Value;
};

struct RecordedEvent {
    double t = 0;  // real seconds since start
    std::string name;
    std::vector<AnalyticsParameter> params;

    // True when a parameter `key` exists whose text is `text`.
    bool HasParameter(const std::string& key, const std::string& text) const;
    // The JSON line written for the event (without the line break).
    std::string JsonLine() const;
};

// What the game hands to the attribution SDK when it starts it (never written out: the app
// token is a build setting).
struct AttributionConfig {
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };
    std::string appToken;
    Environment environment = Environment::Sandbox;
    bool allowSuppressLogLevel = false;
    LogLevel logLevel = LogLevel::Info;
    bool sendInBackground = false;
    bool preinstallTracking = false;
};

class AnalyticsRecorder {
public:
    // Standard names of the analytics SDK.
    static constexpr const char* EVENT_LEVEL_START = "level_start";
    static constexpr const char* PARAMETER_LEVEL = "level";
    static constexpr const char* PARAMETER_LEVEL_NAME = "level_name";

    // Analytics SDK.
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool AnalyticsCollectionEnabled();
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

    // Attribution SDK. Starting without an app token, or tracking without an event token, is
    // refused with a warning and records nothing.
    static void StartAttribution(const AttributionConfig& config);
    static int AttributionStartCount();
    static AttributionConfig LastAttributionConfig();
    static void TrackAttributionEvent(const std::string& eventToken);

    // Social SDK. InitializeSocial completes on the main thread in a later frame: the SDK
    // reports itself initialized unless told to fail, then calls `onInitComplete`.
    static bool IsSocialInitialized();
    static void InitializeSocial(std::function<void()> onInitComplete,
                                 std::function<void(bool)> onHideGame);
    static void ActivateApp();
    static int SocialInitializeCount();
    static int AppActivationCount();

    // Events file: appends from now on (an existing file is kept). An empty path closes it.
    // False with the reason in `error` when it cannot be opened.
    static bool OpenEventsFile(const std::string& path, std::string& error);

    // Queries (tests, play scripts). `since` is real seconds since start.
    static std::vector<RecordedEvent> AnalyticsEvents();
    static std::vector<RecordedEvent> AttributionEvents();
    // True when analytics event `name` was sent at or after `since` with every listed
    // parameter (by text; other parameters may be present).
    static bool WasSent(const std::string& name,
                        const std::vector<std::pair<std::string, std::string>>& params = {},
                        double since = 0);
    // The analytics events sent at or after `since`, as their JSON lines (for reports).
    static std::vector<std::string> DescribeSince(double since);

    // Failure injection: while set, LogEvent throws AnalyticsError and records nothing.
    static void SetLogEventFails(bool fails);
    // While set, the social SDK's start-up ends without it being initialized.
    static void SetSocialInitFails(bool fails);

    // Clears events, counters and failure switches and closes the events file.
    static void Reset();
};

}  // namespace platform
