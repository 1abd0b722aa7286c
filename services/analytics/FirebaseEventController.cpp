/*
 * Brings the public overloads together in SendEvent, which calls the recorder and turns an
 * exception from it into a log line. Enumerated keys become text through ToString first, and a
 * null parameter pointer selects the call without parameters.
 */
#include "services/analytics/FirebaseEventController.h"

#include <cstdio>

#include "engine/Log.h"

using platform::AnalyticsRecorder;

namespace {

// At least three digits, padded with zeros after any sign (7 -> "007", -7 -> "-007").

}  // namespace

void FirebaseEventController::SendFirebaseEvent(const std::string& eventName) {
    SendEvent(eventName, nullptr);
}

void FirebaseEventController::SendFirebaseEvent(const std::string& eventName,
                                                const std::vector<Parameter>& parameter) {
    SendEvent(eventName, &parameter);
}

void FirebaseEventController::SendFirebaseEvent(FirebaseEventKeys firebaseEventKey) {
    SendEvent(ToString(firebaseEventKey), nullptr);
}

void FirebaseEventController::SendFirebaseEvent(FirebaseEventKeys firebaseEventKey,
                                                const std::vector<Parameter>& parameter) {
    SendEvent(ToString(firebaseEventKey), &parameter);
}

std::string FirebaseEventController::D3(int value) {
    char buffer[16];
    // Widened before negating, because the lowest int has no positive counterpart in int.
    const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    // The sign is written apart since %03d would count it as one of the three places and give
    // "-07" for -7. The longest result, "-2147483648", fits the buffer.
    std::snprintf(buffer, sizeof buffer, "%s%03lld", value < 0 ? "-" : "", magnitude);
    return buffer;
}

void FirebaseEventController::SendLevelStartedEvent(int levelNo, int levelID) {
    const std::vector<Parameter> parameters{
        Parameter(AnalyticsRecorder::PARAMETER_LEVEL, levelNo),
        Parameter(AnalyticsRecorder::PARAMETER_LEVEL_NAME, levelID),
    };
    // Level 12 gives "c_StartLevel_012". Each send catches its own failure, so the second still
    // goes out if the first one fails.
    SendEvent("c_StartLevel_" + D3(levelNo), &parameters);
    SendEvent(AnalyticsRecorder::EVENT_LEVEL_START, &parameters);
}

void FirebaseEventController::SendEvent(const std::string& key, const std::vector<Parameter>* parameter) {
    try {
        if (parameter) AnalyticsRecorder::LogEvent(key, *parameter);
        else AnalyticsRecorder::LogEvent(key);
    } catch (...) {
        engine::Log::Error("Firebase EventLog Error... " + key);
    }
}
