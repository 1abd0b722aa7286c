#include "shell/LevelStartEventSender.h"

#include <string>

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "services/ads/AdManager.h"
#include "services/analytics/FirebaseEventController.h"
#include "shell/LevelBase.h"
#include "shell/LevelOrder.h"
#include "shell/LevelOrderWrapper.h"
#include "shell/PlayerPrefsManager.h"

ZERBIN_REGISTER_COMPONENT(LevelStartEventSender)

namespace {
std::string D3(int value) {
    std::string digits = std::to_string(value);
    if (value >= 0 && digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return digits;
}
}  // namespace

void LevelStartEventSender::Start() { StartCoroutine(Report()); }

engine::Routine LevelStartEventSender::Report() {
    co_await engine::WaitForSeconds(1);
    engine::Scene* scene = GameObject().GetScene();
    if (!scene || !scene->FindComponent<LevelBase>()) co_return;

    const int n = PlayerPrefsManager::CurrentLevel();
    try {
        FirebaseEventController::SendLevelStartedEvent(n, LevelOrderWrapper::GetCurrentLevelID());
    } catch (const LevelOrderError& e) {
        engine::Log::Error(std::string("LevelStartEventSender: no level for the current play position: ") + e.what());
    }
    FirebaseEventController::SendFirebaseEvent("c_start_level", {{"level", D3(n)},
                                                                 {"total_bulb", D3(PlayerPrefsManager::CoinCount())},
                                                                 {"total_gem", D3(PlayerPrefsManager::GemCount())}});
    if (n == 1) DoredUvuraz::TavioLibs::AdsManager::Core::AdManager::ShowBanner();
}
