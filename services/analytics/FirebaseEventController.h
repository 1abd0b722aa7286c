#pragma once
// The one way the game sends analytics events. A failure of the analytics service is logged
// with the event's name and goes no further: callers always carry on.
#include <string>
#include <vector>

#include "platform/sdk/AnalyticsRecorder.h"
#include "services/analytics/FirebaseEventKeys.h"

class FirebaseEventController {
public:
    // A name and a text, integer or double value.
    using Parameter = platform::AnalyticsParameter;

    FirebaseEventController() = delete;

    // A level number (or count) as event names and parameters write it: at least three digits
    // after the sign ("D3": 7 -> "007", -7 -> "-007").
    static std::string D3(int value);

    // Without parameters (the null parameter array).
    static void SendFirebaseEvent(const std::string& eventName);
    static void SendFirebaseEvent(const std::string& eventName, const std::vector<Parameter>& parameter);
    // Named by the member's name.
    static void SendFirebaseEvent(FirebaseEventKeys firebaseEventKey);
    static void SendFirebaseEvent(FirebaseEventKeys firebaseEventKey, const std::vector<Parameter>& parameter);

    // "c_StartLevel_" + the play position with three digits, then the standard level-start
    // event; both carry the play position and the level id as integers.
    static void SendLevelStartedEvent(int levelNo, int levelID);

private:
    static void SendEvent(const std::string& key, const std::vector<Parameter>* parameter);
};
