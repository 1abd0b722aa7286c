#pragma once
// Play-time milestones: when the success screen starts at the play position before one of the
// milestone levels, and the play-time counter has reached that level's threshold, the
// milestone is marked as sent (and saved) and its attribution event is tracked, once per
// installation. Keeps the play-time counter running while it lives.
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "foundation/timer/TavioTimer.h"

class AdjustEventController : public engine::Component {
    ZERBIN_COMPONENT(AdjustEventController)
public:
    AdjustEventController();

    static AdjustEventController* Instance() { return _instance.Get(); }

    // Build setting that holds the event token of milestone level L: this prefix followed by L.
    static constexpr const char* EVENT_TOKEN_SETTING_PREFIX = "ZERBIN_ATTRIBUTION_TOKEN_LEVEL_";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The success screen calls this every time it starts.
    void CheckAndSentReachLevelEvent();

private:
    static inline engine::Ref<AdjustEventController> _instance;
    bool _isInstance = false;
    engine::Ref<TavioTimer> _timer;  // the counter this controller started
    // Play-time threshold in minutes, and attribution event token, per milestone level.
    const std::map<int, int> _levelPlayTimeMinutes;
    const std::map<int, std::string> _levelEventTokens;
};
