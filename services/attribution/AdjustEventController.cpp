#include "services/attribution/AdjustEventController.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/ServiceSettings.h"
#include "platform/SettingsStore.h"
#include "state/PlayerPrefsManager.h"

ZERBIN_REGISTER_COMPONENT(AdjustEventController)

namespace {

const std::map<int, int> PLAY_TIME_MINUTES{{20, 2},   {50, 5},   {100, 10}, {150, 15},
                                           {200, 20}, {250, 25}, {300, 30}};

std::map<int, std::string> ReadEventTokens() {
    std::map<int, std::string> tokens;
    for (const auto& [level, minutes] : PLAY_TIME_MINUTES)
        tokens[level] = platform::ServiceSettings::Get(AdjustEventController::EVENT_TOKEN_SETTING_PREFIX +
                                                       std::to_string(level));
    return tokens;
}

}  // namespace

AdjustEventController::AdjustEventController()
    : _levelPlayTimeMinutes(PLAY_TIME_MINUTES), _levelEventTokens(ReadEventTokens()) {}

void AdjustEventController::Awake() {
    if (_instance && _instance.Get() != this) {
        engine::Destroy(&GameObject());
        return;
    }
    _instance = this;
    _isInstance = true;
    engine::DontDestroyOnLoad(&GameObject());
}

void AdjustEventController::Start() {
    _timer = TavioTimer::Instance();
    _timer->StartTimer();
}

// A duplicate that removed itself leaves the counter to the instance. The counter is stopped
// only while it still lives: asking for the shared counter here, when the run ends, would make
// a fresh one whose count of 0 would overwrite the stored play time.
void AdjustEventController::OnDestroy() {
    if (_isInstance && _timer) _timer->StopTimer();
}

void AdjustEventController::CheckAndSentReachLevelEvent() {
    const int level = PlayerPrefsManager::CurrentLevel() + 1;
    const auto threshold = _levelPlayTimeMinutes.find(level);
    if (threshold == _levelPlayTimeMinutes.end()) return;
    if (PlayerPrefsManager::IsAdjustReachLevelEventSent(level)) return;
    if (TavioTimer::Instance()->SecondsPast() < threshold->second * 60) return;
    // Marked and saved before the SDK gets the event: a milestone is never sent twice.
    PlayerPrefsManager::SetAdjustReachLevelEventSent(level);
    platform::SettingsStore::Current().Save();
    platform::AnalyticsRecorder::TrackAttributionEvent(_levelEventTokens.at(level));
}
