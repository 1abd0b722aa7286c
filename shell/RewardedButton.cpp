/*
 * Start reads the reward amount from remote configuration into _amount and shows it.
 * ButtonRewarded asks for the ad, and only a Rewarded result leads to GrantReward, which adds the
 * coins and then sends the analytics events. The key set in the scene shapes most of the event
 * names, with the small helpers deriving the placement and its letter case from it.
 */
#include "shell/RewardedButton.h"

#include <cctype>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "services/ads/AdManager.h"
#include "services/analytics/FirebaseEventController.h"
#include "services/remoteconfig/FirebaseRemoteConfigController.h"
#include "state/PlayerPrefsManager.h"

ZERBIN_REGISTER_COMPONENT(RewardedButton)

namespace {

using DoredUvuraz::TavioLibs::AdsManager::Core::AdManager;

constexpr const char* KEY_PREFIX = "c_Rewarded_";


// "c_Rewarded_LevelEnd" -> "LevelEnd".
std::string Placement(const std::string& key) {
    const std::string prefix = KEY_PREFIX;
    // A key without the prefix is taken whole as the placement.
    return key.compare(0, prefix.size(), prefix) == 0 ? key.substr(prefix.size()) : key;
}

std::string Lower(std::string s) {
    // The cast to unsigned char is required because tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// "LevelEnd" -> "Levelend".
std::string Capitalized(const std::string& s) {
    std::string out = Lower(s);
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

}  // namespace

void RewardedButton::Start() {
    _amount = FirebaseRemoteConfigController::GetRewardedBulbAmount();
    engine::TextLabel* label = _amountText.Get();
    if (!label) label = GameObject().GetComponentInChildren<engine::TextLabel>(true);
    if (label) label->SetText("+" + std::to_string(_amount));
}

void RewardedButton::ButtonRewarded() {
    // The callback captures copies and not this, so the reward does not depend on the button still
    // existing when the ad ends, and it is reported at the position held when the button was
    // pressed.
    const int amount = _amount;
    const std::string key = _analyticsKey;
    const int position = PlayerPrefsManager::CurrentLevel();
    AdManager::ShowRewardedAd([amount, key, position](AdManager::RewardedAdResult result) {
        if (result == AdManager::RewardedAdResult::Rewarded) GrantReward(amount, key, position);
    });
}

void RewardedButton::GrantReward(int amount, const std::string& analyticsKey, int position) {
    using Parameter = FirebaseEventController::Parameter;
    PlayerPrefsManager::AddCoin(amount);
    const std::string placement = Placement(analyticsKey);
    const std::string level = FirebaseEventController::D3(position);
    // For "c_Rewarded_LevelEnd" the events are that key, the key followed by "_Level" and the
    // level text, "c_Rewarded_Global", "c_rewarded_levelend", and "c_rewarded_global" with type
    // "Levelend". Names that differ only in letter case are separate events.
    FirebaseEventController::SendFirebaseEvent(analyticsKey);
    FirebaseEventController::SendFirebaseEvent(analyticsKey + "_Level" + level);
    FirebaseEventController::SendFirebaseEvent("c_Rewarded_Global");
    FirebaseEventController::SendFirebaseEvent("c_rewarded_" + Lower(placement), {Parameter("level", level)});
    FirebaseEventController::SendFirebaseEvent("c_rewarded_global", {Parameter("type", Capitalized(placement))});
}

void RewardedButton::Fields(engine::FieldVisitor& f) {
    f("_analyticsKey", _analyticsKey);
    f("_amountText", _amountText);
}

void RewardedButton::Methods(engine::MethodVisitor& m) { m("ButtonRewarded", [this] { ButtonRewarded(); }); }
