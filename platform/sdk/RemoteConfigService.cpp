/*
 * Simulates a remote configuration whose values move through three maps: FetchAsync copies
 * `served` to `fetched`, ActivateAsync moves that to `active`, and GetValue reads `active` first,
 * then `defaults`. A change to the served values is therefore seen only after a fetch followed by
 * an activation, except through SetRemoteValue. One mutex guards the shared state. The
 * asynchronous methods release it before they suspend and afterwards compare the generation, so
 * those begun before a Reset leave the new state alone.
 */
#include "platform/sdk/RemoteConfigService.h"

#include <algorithm>

#include <cctype>
#include <fstream>
#include <limits>
#include <mutex>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"

namespace platform {
namespace {

constexpr double DEFAULT_FETCH_DELAY_MS = 200;

struct ServiceState {
    std::map<std::string, std::string> served;
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> active;
    // No value means nothing is waiting, which differs from an empty map: that was fetched and,
    // once activated, clears the active values.
    std::optional<std::map<std::string, std::string>> fetched;  // awaiting activation
    ConfigInfo info;
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    bool fetchFails = false;
    bool readsFail = false;
    double fetchDelayMs = DEFAULT_FETCH_DELAY_MS;
    int fetchCount = 0;
    unsigned generation = 0;  // changes with Reset, so a fetch begun before it ends quietly
};

// Not recursive: a method that holds it must not call another that locks. State() itself does not
// lock, so its callers must.
std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

ServiceState& State() {
    static ServiceState state;
    return state;
}

// Space, or one of the five characters from tab to carriage return, whatever the locale.
bool IsInvariantWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Numbers are kept as decimal text like the served values, so LongValue reads both the same way.
std::string DefaultText(const ConfigDefault& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::to_string(std::get<std::int64_t>(value));
}

}  // namespace

std::string ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

// Accepts surrounding white space, one optional sign and then decimal digits only: " -42 " gives
// -42, while "", "+", "4 2" and "1.0" throw.
std::int64_t ConfigValue::LongValue() const {
    const std::string& s = _text;
    size_t i = 0, end = s.size();
    while (i < end && IsInvariantWhiteSpace(s[i])) ++i;
    while (end > i && IsInvariantWhiteSpace(s[end - 1])) --end;
    bool negative = false;
    // The increment steps past the sign, so a second one fails the digit check below.
    if (i < end && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == end) throw RemoteConfigError("\"" + s + "\" is not a whole number");
    // Accumulated as a negative number, whose range is one larger.
    constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    for (; i < end; ++i) {
        if (s[i] < '0' || s[i] > '9') throw RemoteConfigError("\"" + s + "\" is not a whole number");
        const int digit = s[i] - '0';
        // Tests before multiplying, as signed overflow is undefined. With value
        // -922337203685477580, digit 8 gives a limit of the same number and passes, reaching
        // exactly MIN; digit 9 gives a limit ending in 579, so the number is refused.
        if (value < (MIN + digit) / 10) throw RemoteConfigError("\"" + s + "\" does not fit 64 bits");
        value = value * 10 - digit;
    }
    if (!negative) {
        // Without a minus sign this is 9223372036854775808, one more than the largest 64-bit
        // value, and negating it would overflow.
        if (value == MIN) throw RemoteConfigError("\"" + s + "\" does not fit 64 bits");
        value = -value;
    }
    return value;
}

bool ConfigValue::BooleanValue() const {
    std::string_view word = _text;
    // Drops one final newline and no other white space: "true\n" is true, but "true " throws.
    // Empty text, or a lone newline, is false.
    if (!word.empty() && word.back() == '\n') word.remove_suffix(1);
    const std::string lower = ToLowerAscii(word);
    for (const char* t : {"1", "true", "t", "yes", "y", "on"})
        if (lower == t) return true;
    for (const char* f : {"0", "false", "f", "no", "n", "off", ""})
        if (lower == f) return false;
    throw RemoteConfigError("\"" + _text + "\" is not a boolean");
}

engine::Task<DependencyStatus> RemoteConfigService::CheckAndFixDependenciesAsync() {
    DependencyStatus status;
    {
        std::lock_guard lock(Mutex());
        // Read before the yield, so a status set while the task waits does not change its result.
        status = State().dependencyStatus;
    }
    co_await engine::Yield();
    co_return status;
}

void RemoteConfigService::DefaultInstance() {}

engine::Task<> RemoteConfigService::SetDefaultsAsync(const std::map<std::string, ConfigDefault>& defaults) {
    std::map<std::string, std::string> texts;
    // Converted before the yield, because `defaults` is a reference and the caller's map may be
    // gone when the task resumes.
    for (const auto& [key, value] : defaults) texts[key] = DefaultText(value);
    unsigned generation;
    {
        std::lock_guard lock(Mutex());
        generation = State().generation;
    }
    co_await engine::Yield();
    std::lock_guard lock(Mutex());
    // Replaces the earlier defaults as a whole; keys missing from the new map are lost.
    if (State().generation == generation) State().defaults = std::move(texts);
}

// The expiration argument is ignored, so every call waits and fetches again. A failed fetch does
// not throw; it shows in Info.
engine::Task<> RemoteConfigService::FetchAsync(double /*cacheExpirationSeconds*/) {
    unsigned generation;
    double delay;
    {
        std::lock_guard lock(Mutex());
        ServiceState& s = State();
        ++s.fetchCount;
        s.info.LastFetchStatus = LastFetchStatus::Pending;
        generation = s.generation;
        // The delay is fixed here, whereas the served values and `fetchFails` are read after it,
        // so changing those during the wait affects this fetch.
        delay = s.fetchDelayMs;
    }
    co_await engine::Delay(delay);
    std::lock_guard lock(Mutex());
    ServiceState& s = State();
    if (s.generation != generation) co_return;
    // An earlier fetch that still awaits activation is kept and can be activated after this
    // failure.
    if (s.fetchFails) {
        s.info = {LastFetchStatus::Failure, FetchFailureReason::Error};
        co_return;
    }
    s.fetched = s.served;
    s.info = {LastFetchStatus::Success, FetchFailureReason::Invalid};
}

ConfigInfo RemoteConfigService::Info() {
    std::lock_guard lock(Mutex());
    return State().info;
}

engine::Task<bool> RemoteConfigService::ActivateAsync() {
    unsigned generation;
    {
        std::lock_guard lock(Mutex());
        generation = State().generation;
    }
    co_await engine::Yield();
    std::lock_guard lock(Mutex());
    ServiceState& s = State();
    // False means that nothing was waiting, that a Reset came between, or, further down, that the
    // fetched values equal the active ones.
    if (s.generation != generation || !s.fetched) co_return false;
    const bool changed = *s.fetched != s.active;
    s.active = std::move(*s.fetched);
    // Moving the map out leaves the optional set, so without this the next call would activate the
    // emptied map.
    s.fetched.reset();
    co_return changed;
}

ConfigValue RemoteConfigService::GetValue(const std::string& key) {
    std::lock_guard lock(Mutex());
    const ServiceState& s = State();
    if (s.readsFail) throw RemoteConfigError("the remote configuration cannot be read");
    // Goes by the key, not the text: an active value that is empty still hides the default.
    if (auto it = s.active.find(key); it != s.active.end()) return ConfigValue(it->second);
    if (auto it = s.defaults.find(key); it != s.defaults.end()) return ConfigValue(it->second);
    return ConfigValue();
}

void RemoteConfigService::SetServedValues(std::map<std::string, std::string> values) {
    std::lock_guard lock(Mutex());
    State().served = std::move(values);
}

bool RemoteConfigService::LoadServedValuesFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // The position of the error as line and column (1-based, columns in bytes).
        const std::size_t at = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
        const std::size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
        const long line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
        const std::size_t column = lineStart == std::string::npos || at == 0 ? at + 1 : at - lineStart;
        std::string what = e.what();
        // Cuts the parser's own prefix and position, which end at the first ": " after "parse
        // error". If that is not found, the message stays whole.
        if (const std::size_t colon = what.find(": ", what.find("parse error")); colon != std::string::npos)
            what = what.substr(colon + 2);
        error = path + ":" + std::to_string(line) + ":" + std::to_string(column) + ": not valid JSON: " + what;
        return false;
    }
    if (!doc.is_object()) {
        error = path + ": expected a JSON object of key -> text";
        return false;
    }
    // Gathered apart, so that a bad value further on leaves the served values as they were.
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : doc.items()) {
        // Numbers and booleans become their JSON text, such as 5 to "5" and true to "true"; null,
        // lists and objects are refused.
        if (value.is_string()) values[key] = value.get<std::string>();
        else if (value.is_number() || value.is_boolean()) values[key] = value.dump();
        else {
            error = path + ": key \"" + key + "\": the value must be text";
            return false;
        }
    }
    // Takes the lock itself, so it must not be held here.
    SetServedValues(std::move(values));
    return true;
}

void RemoteConfigService::SetRemoteValue(const std::string& key, const std::string& value) {
    std::lock_guard lock(Mutex());
    ServiceState& s = State();
    s.served[key] = value;
    s.active[key] = value;
    // A fetch awaiting activation is changed too; otherwise activating it would bring the old
    // value back.
    if (s.fetched) (*s.fetched)[key] = value;
}

void RemoteConfigService::SetDependencyStatus(DependencyStatus status) {
    std::lock_guard lock(Mutex());
    State().dependencyStatus = status;
}

void RemoteConfigService::SetFetchFails(bool fails) {
    std::lock_guard lock(Mutex());
    State().fetchFails = fails;
}

// Affects GetValue alone; Defaults and ActiveValues still answer.
void RemoteConfigService::SetReadsFail(bool fail) {
    std::lock_guard lock(Mutex());
    State().readsFail = fail;
}

void RemoteConfigService::SetFetchDelayMilliseconds(double milliseconds) {
    std::lock_guard lock(Mutex());
    State().fetchDelayMs = milliseconds;
}

double RemoteConfigService::FetchDelayMilliseconds() {
    std::lock_guard lock(Mutex());
    return State().fetchDelayMs;
}

// Returned by value, as a reference would be read after the lock is released.
std::map<std::string, std::string> RemoteConfigService::Defaults() {
    std::lock_guard lock(Mutex());
    return State().defaults;
}

std::map<std::string, std::string> RemoteConfigService::ActiveValues() {
    std::lock_guard lock(Mutex());
    return State().active;
}

int RemoteConfigService::FetchCount() {
    std::lock_guard lock(Mutex());
    return State().fetchCount;
}

void RemoteConfigService::Reset() {
    std::lock_guard lock(Mutex());
    // Read before the state is replaced, which would set it to 0; the higher number makes waiting
    // tasks drop their results. Served values and settings are cleared as well.
    const unsigned generation = State().generation + 1;
    State() = ServiceState{};
    State().generation = generation;
}

}  // namespace platform

ZERBIN_ENGINE_SYSTEM(RemoteConfigService, [] { platform::RemoteConfigService::Reset(); }, {})
