#pragma once
// Stand-in for the remote-configuration service and its app core. It keeps three layers of
// values: the defaults registered by the game, the values fetched from the "server" and the
// activated ones that reads see. The server here is a local table (the command line's
// --remote-config file, or values set by tests and play scripts); a fetch takes a short
// simulated time on the real-time clock of the engine's tasks, so it stays deterministic
// headless. The service can be told to fail its dependency check, its fetches or its reads.
// Its state is cleared with every new engine runtime.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/Task.h"

namespace platform {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
std::string ToString(DependencyStatus status);

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
    platform::LastFetchStatus LastFetchStatus = platform::LastFetchStatus::Pending;
    platform::FetchFailureReason LastFetchFailureReason = platform::FetchFailureReason::Invalid;
};

// Raised by the readings of a value whose text does not convert, and by reads while the
// service is told to fail them.
class RemoteConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One value as the service answers it: its text, and its integer and boolean readings.
class ConfigValue {
public:
    ConfigValue() = default;
    explicit ConfigValue(std::string text) : _text(std::move(text)) {}

    const std::string& StringValue() const { return _text; }
    // The text as a 64-bit integer in the invariant culture: optional white space around it,
    // an optional leading sign, ASCII digits only. Throws RemoteConfigError otherwise or when
    // the number does not fit.
    std::int64_t LongValue() const;
    // Case-insensitive: 1, true, t, yes, y, on are true; 0, false, f, no, n, off and the
    // empty text are false (a single line break after the word is allowed). Throws
    // RemoteConfigError for any other text.
    bool BooleanValue() const;

private:
    std::string _text;
};

// A registered default: text or a whole number, kept as its text.
using ConfigDefault = std::variant<std::string, std::int64_t>;

class RemoteConfigService {
public:
    // Service calls, as the game makes them.
    static engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();
    // The app core's default instance; obtaining it has no other effect here.
    static void DefaultInstance();
    static engine::Task<> SetDefaultsAsync(const std::map<std::string, ConfigDefault>& defaults);
    // Fetches the server's values (the cache is never used here, whatever the expiration);
    // the result is in Info() when the task completes.
    static engine::Task<> FetchAsync(double cacheExpirationSeconds);
    static ConfigInfo Info();
    // Makes the last fetched values the ones reads see; true when anything changed.
    static engine::Task<bool> ActivateAsync();
    // The activated value, else the registered default, else an empty value.
    static ConfigValue GetValue(const std::string& key);

    // Control of the stand-in (start-up, tests, play scripts).
    // Replaces the server's table of values.
    static void SetServedValues(std::map<std::string, std::string> values);
    // Reads the server's table from a JSON object of key -> text (numbers and booleans are
    // taken as their JSON text). On failure returns false with the reason in `error` and
    // keeps the table as it was.
    static bool LoadServedValuesFile(const std::string& path, std::string& error);
    // Serves `value` for `key` from now on, as if fetched and activated at once.
    static void SetRemoteValue(const std::string& key, const std::string& value);
    static void SetDependencyStatus(DependencyStatus status);
    static void SetFetchFails(bool fails);
    static void SetReadsFail(bool fail);
    // Real-time length of a simulated fetch, in milliseconds (default 200).
    static void SetFetchDelayMilliseconds(double milliseconds);
    static double FetchDelayMilliseconds();

    // What the game registered and what reads see (tests).
    static std::map<std::string, std::string> Defaults();
    static std::map<std::string, std::string> ActiveValues();
    static int FetchCount();

    // Back to a fresh service with nothing served (each new engine runtime does this).
    static void Reset();
};

}  // namespace platform
