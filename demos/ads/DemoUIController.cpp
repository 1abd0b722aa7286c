/*
 * Turns button taps into calls on the ad facade and reports the answers to the log and, for
 * rewarded ads, to a popup. Each show handler disables its own button, asks for the ad and enables
 * the button again once the answer is in. The purchase and interval handlers instead write
 * DummyDataContainer, whose values the gates given to AdManager::Init at start-up read back. Awake
 * subscribes to the interval toggles and OnDestroy must undo that.
 */
#include "demos/ads/DemoUIController.h"

#include "demos/ads/DummyData.h"
#include "demos/ads/InformationPopupController.h"
#include "demos/ads/InterstitialShowIntervalToggleController.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts {

ZERBIN_DEMO_REGISTER(AdsDemoUIController, DemoUIController)

using Core::AdManager;

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// An unset reference is skipped, so callers can pass a button that is no longer there.
void Enable(const engine::Ref<engine::Button>& button, bool value) {
    if (engine::Button* b = button.Get()) b->SetInteractable(value);
}

}  // namespace

std::string RewardedAdResultName(AdManager::RewardedAdResult result) {
    switch (result) {
        case AdManager::RewardedAdResult::NotInitialized: return "NotInitialized";
        case AdManager::RewardedAdResult::NotLoaded: return "NotLoaded";
        case AdManager::RewardedAdResult::Rewarded: return "Rewarded";
        case AdManager::RewardedAdResult::Cancelled: return "Cancelled";
        case AdManager::RewardedAdResult::FailedToDisplay: return "FailedToDisplay";
        case AdManager::RewardedAdResult::FailedToLoad: return "FailedToLoad";
    }
    // Reached by a value without a case: a result cast from 42 gives "42". A new enumerator needs
    // its own case to get a name.
    return std::to_string(static_cast<int>(result));
}

void DemoUIController::Awake() {
    engine::Time::targetFrameRate = TARGET_FRAME_RATE;
    // The second argument marks this object as the owner, which is the key OnDestroy removes the
    // handler by. The handler captures this, so it must not outlive the controller.
    InterstitialShowIntervalToggleController::Selected.Add(
        [this](int interval) { InterstitialShowIntervalToggleSelected(interval); }, this);
}

void DemoUIController::OnDestroy() { InterstitialShowIntervalToggleController::Selected.RemoveOwner(this); }

void DemoUIController::InterstitialShowIntervalToggleSelected(int interval) {
    // The facade got a function that reads this variable, not a copy of the number, so a new
    // choice needs no second Init.
    DummyDataContainer::InterstitialShowInterval = interval;
    engine::Log::Info("InterstitialShowIntervalToggleSelected: " + std::to_string(interval));
}

// The answer may come after this controller is gone; it then touches only what still exists.
void DemoUIController::OnShowInterstitialButtonTapped() {
    // Disabled before the request, so that an answer given during the call still leaves the button
    // enabled.
    Enable(_showInterstitialButton, false);
    AdManager::ShowInterstitial([button = _showInterstitialButton](bool shown) {
        engine::Log::Info(std::string("OnShowInterstitialButtonTapped --> ") + TrueFalse(shown));
        Enable(button, true);
    });
}

// The handler does not await the chain, so it returns without the ad's result.
void DemoUIController::OnShowInterstitialAsyncButtonTapped() { ShowInterstitialAsyncChain(); }

engine::Task<> DemoUIController::ShowInterstitialAsyncChain() {
    Enable(_showInterstitialAsyncButton, false);
    const bool shown = co_await AdManager::ShowInterstitialAsync();
    engine::Log::Info(std::string("OnShowInterstitialAsyncButtonTapped --> ") + TrueFalse(shown));
    Enable(_showInterstitialAsyncButton, true);
}

// Static, so the rewarded callback can call it without capturing the controller.
void DemoUIController::ReportRewarded(const std::string& handler, AdManager::RewardedAdResult result) {
    const std::string name = RewardedAdResultName(result);
    engine::Log::Info(handler + " --> " + name);
    // Without a popup instance the result is only logged.
    if (InformationPopupController* popup = InformationPopupController::Instance()) popup->Show(name, "Ok");
}

void DemoUIController::OnShowRewardedButtonTapped() {
    Enable(_showRewardedButton, false);
    // Captures a copy of the button reference and not this, as the interstitial callback does.
    AdManager::ShowRewardedAd([button = _showRewardedButton](AdManager::RewardedAdResult result) {
        ReportRewarded("OnShowRewardedButtonTapped", result);
        Enable(button, true);
    });
}

void DemoUIController::OnShowRewardedAsyncButtonTapped() { ShowRewardedAsyncChain(); }

engine::Task<> DemoUIController::ShowRewardedAsyncChain() {
    Enable(_showRewardedAsyncButton, false);
    const AdManager::RewardedAdResult result = co_await AdManager::ShowRewardedAdAsync();
    ReportRewarded("OnShowRewardedAsyncButtonTapped", result);
    Enable(_showRewardedAsyncButton, true);
}

void DemoUIController::OnShowBannerButtonTapped() { AdManager::ShowBanner(); }
void DemoUIController::OnHideBannerButtonTapped() { AdManager::HideBanner(); }
void DemoUIController::OnDestroyBannerButtonTapped() { AdManager::DestroyBanner(); }

void DemoUIController::OnPuchaseAdRemoveButtonTapped() {
    DummyDataContainer::IsAdRemovePurchased = true;
    // The flag is only consulted through the gates, so a banner already on screen is taken down
    // explicitly.
    AdManager::DestroyBanner();
}

// Only clears the flag; the banner destroyed on purchase is not brought back here.
void DemoUIController::OnRevokeAdRemoveButtonTapped() { DummyDataContainer::IsAdRemovePurchased = false; }

void DemoUIController::Fields(engine::FieldVisitor& f) {
    f("_showInterstitialButton", _showInterstitialButton);
    f("_showInterstitialAsyncButton", _showInterstitialAsyncButton);
    f("_showRewardedButton", _showRewardedButton);
    f("_showRewardedAsyncButton", _showRewardedAsyncButton);
}

// Pairs each handler with the text name it is called by; renaming a method leaves its string
// unchanged.
void DemoUIController::Methods(engine::MethodVisitor& m) {
    m("OnShowInterstitialButtonTapped", [this] { OnShowInterstitialButtonTapped(); });
    m("OnShowInterstitialAsyncButtonTapped", [this] { OnShowInterstitialAsyncButtonTapped(); });
    m("OnShowRewardedButtonTapped", [this] { OnShowRewardedButtonTapped(); });
    m("OnShowRewardedAsyncButtonTapped", [this] { OnShowRewardedAsyncButtonTapped(); });
    m("OnShowBannerButtonTapped", [this] { OnShowBannerButtonTapped(); });
    m("OnHideBannerButtonTapped", [this] { OnHideBannerButtonTapped(); });
    m("OnDestroyBannerButtonTapped", [this] { OnDestroyBannerButtonTapped(); });
    m("OnPuchaseAdRemoveButtonTapped", [this] { OnPuchaseAdRemoveButtonTapped(); });
    m("OnRevokeAdRemoveButtonTapped", [this] { OnRevokeAdRemoveButtonTapped(); });
    // The std::function type is spelled out because this handler takes an int, while the others
    // take no argument.
    m("InterstitialShowIntervalToggleSelected",
      std::function<void(int)>([this](int interval) { InterstitialShowIntervalToggleSelected(interval); }));
}

}  // namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts
