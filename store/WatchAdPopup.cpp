/*
 * Start fetches the reward amount and displays it, and WatchButton passes that same amount to the
 * ad's result callback, so the player is paid what the text promised. Payment and events happen
 * only in that callback, while the popup hides without waiting for it.
 */
#include "store/WatchAdPopup.h"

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
    _rewardedBulbAmount = FirebaseRemoteConfigController::GetRewardedBulbAmount();
    if (_rewardedBulbText) _rewardedBulbText->SetText("+" + std::to_string(_rewardedBulbAmount));
}

void WatchAdPopup::WatchButton() {
    // The callback captures this copy instead of the component, so it does not depend on the popup
    // still existing when the result arrives.
    const int amount = _rewardedBulbAmount;
    AdManager::ShowRewardedAd([amount](AdManager::RewardedAdResult result) {
        // Any other result ends here, with no coins added and no events sent.
        if (result != AdManager::RewardedAdResult::Rewarded) return;
        PlayerPrefsManager::AddCoin(amount);
        FirebaseEventController::SendFirebaseEvent("c_Rewarded_ShopClose");
        FirebaseEventController::SendFirebaseEvent("c_Rewarded_Global");
        FirebaseEventController::SendFirebaseEvent("c_rewarded_global",
                                                   {FirebaseEventController::Parameter("type", "Shopclose")});
    });
    GameObject().SetActive(false);
}

void WatchAdPopup::CloseButton() { GameObject().SetActive(false); }

void WatchAdPopup::Fields(engine::FieldVisitor& f) {
    f("_rewardedBulbText", _rewardedBulbText);
    f("_rewardedBulbAmount", _rewardedBulbAmount);
}

void WatchAdPopup::Methods(engine::MethodVisitor& m) {
    m("WatchButton", [this] { WatchButton(); });
    m("CloseButton", [this] { CloseButton(); });
}
