/*
 * Waits one second in a coroutine begun by Start, then, if the scene holds a LevelBase, sends
 * analytics for the current play position and may ask for a banner. The position is read once,
 * after the wait, so the events and the banner test all work from the same number.
 */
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
#include "state/PlayerPrefsManager.h"

ZERBIN_REGISTER_COMPONENT(LevelStartEventSender)


void LevelStartEventSender::Start() { StartCoroutine(Report()); }

engine::Routine LevelStartEventSender::Report() {
    co_await engine::WaitForSeconds(1);
    engine::Scene* scene = GameObject().GetScene();
    if (!scene || !scene->FindComponent<LevelBase>()) co_return;

    const int n = PlayerPrefsManager::CurrentLevel();
    // A position the play order cannot place costs only this first event: the error is logged, and
    // the second event and the banner test still run.
    try {
        FirebaseEventController::SendLevelStartedEvent(n, LevelOrderWrapper::GetCurrentLevelID());
    } catch (const LevelOrderError& e) {
        engine::Log::Error(std::string("LevelStartEventSender: no level for the current play position: ") + e.what());
    }
    FirebaseEventController::SendFirebaseEvent("c_start_level", {{"level", FirebaseEventController::D3(n)},
                                                                 {"total_bulb", FirebaseEventController::D3(PlayerPrefsManager::CoinCount())},
                                                                 {"total_gem", FirebaseEventController::D3(PlayerPrefsManager::GemCount())}});
    if (n == 1) DoredUvuraz::TavioLibs::AdsManager::Core::AdManager::ShowBanner();
}
