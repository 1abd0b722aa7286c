// The outside services' part of a level's outcome: the completion event for analytics, the
// ad-break rule and the interstitial. The level base class raises the outcome events; this
// answers them, so levels and their base class never call a service themselves.
#include <functional>
#include <string>

#include "engine/Runtime.h"
#include "platform/SettingsStore.h"
#include "services/ads/AdManager.h"
#include "services/analytics/FirebaseEventController.h"
#include "services/remoteconfig/FirebaseRemoteConfigController.h"
#include "shell/LevelOutcome.h"
#include "state/PlayerPrefsManager.h"

using DoredUvuraz::TavioLibs::AdsManager::Core::AdManager;

namespace {

constexpr const char* COMPLETE_LEVEL_EVENT = "c_complete_level";
constexpr const char* AD_BREAK_SHOWED_KEY = "ad_break_showed";

// Remote values of the ad-break rule: never, before the installation's first interstitial
// only, before every interstitial.
constexpr int AD_BREAK_ONCE = 1;
constexpr int AD_BREAK_ALWAYS = 2;

const int OWNER = 0;  // the listeners' owner tag

void OnStarted(LevelOutcome outcome, const std::string&) {
    if (outcome != LevelOutcome::Win) return;
    FirebaseEventController::SendFirebaseEvent(
        COMPLETE_LEVEL_EVENT, {{"level", FirebaseEventController::D3(PlayerPrefsManager::CurrentLevel())},
                               {"total_bulb", FirebaseEventController::D3(PlayerPrefsManager::CoinCount())},
                               {"total_gem", FirebaseEventController::D3(PlayerPrefsManager::GemCount())}});
}

void OnAdBreakDue(AdBreakRequest& request) {
    if (!AdManager::ReadyToShowInterstitial()) return;
    const int show = FirebaseRemoteConfigController::GetAdBreakScreenShow();
    platform::SettingsStore& store = platform::SettingsStore::Current();
    if (show == AD_BREAK_ALWAYS || (show == AD_BREAK_ONCE && store.GetInt(AD_BREAK_SHOWED_KEY, 0) == 0)) {
        store.SetInt(AD_BREAK_SHOWED_KEY, 1);
        request.showScreen = true;
    }
}

void OnInterstitialDue(const std::function<void()>& done) {
    AdManager::ShowInterstitial([done](bool) { done(); });
}

void Remove() {
    LevelOutcomeEvents::Started().RemoveOwner(&OWNER);
    LevelOutcomeEvents::AdBreakDue().RemoveOwner(&OWNER);
    LevelOutcomeEvents::InterstitialDue().RemoveOwner(&OWNER);
}

void Install() {
    Remove();
    LevelOutcomeEvents::Started().Add(OnStarted, &OWNER);
    LevelOutcomeEvents::AdBreakDue().Add(OnAdBreakDue, &OWNER);
    LevelOutcomeEvents::InterstitialDue().Add(OnInterstitialDue, &OWNER);
}

}  // namespace

ZERBIN_ENGINE_SYSTEM(LevelOutcomeServices, Install, Remove)
