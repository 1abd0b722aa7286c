/*
 * Shows a reward amount fetched in Start and, on a press, requests an ad whose callback pays that
 * amount and reports it to analytics; any result but Rewarded pays nothing.
 */
#include "shell/WatchAdPopup.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "services/ads/AdManager.h"
#include "services/analytics/FirebaseEventController.h"
#include "services/remoteconfig/FirebaseRemoteConfigController.h"
#include "state/PlayerPrefsManager.h"

ZERBIN_REGISTER_COMPONENT(WatchAdPopup)

using DoredUvuraz::TavioLibs::AdsManager::Core::AdManager;

void WatchAdPopup::Start() {
    // Kept for the payout, so the coins match the text: 20 shows "+20" and pays 20.
    _amount = FirebaseRemoteConfigController::GetRewardedBulbAmount();
    if (_amountText) _amountText->SetText("+" + std::to_string(_amount));
}

void WatchAdPopup::ButtonWatch() {
    // Copied so that the callback holds no pointer to the popup, which is hidden below and may be
    // gone when the ad ends.
    const int amount = _amount;
    AdManager::ShowRewardedAd([amount](AdManager::RewardedAdResult result) {
        if (result != AdManager::RewardedAdResult::Rewarded) return;
        PlayerPrefsManager::AddCoin(amount);
        FirebaseEventController::SendFirebaseEvent("c_Rewarded_ShopClose");
        FirebaseEventController::SendFirebaseEvent("c_Rewarded_Global");
        FirebaseEventController::SendFirebaseEvent("c_rewarded_global",
                                                   {FirebaseEventController::Parameter("type", "Shopclose")});
    });
    GameObject().SetActive(false);
}

void WatchAdPopup::ButtonClose() { GameObject().SetActive(false); }

void WatchAdPopup::Methods(engine::MethodVisitor& m) {
    m("ButtonWatch", [this] { ButtonWatch(); });
    m("ButtonClose", [this] { ButtonClose(); });
}
