#pragma once
// The buttons of the ads demo: interstitials and rewarded ads shown through the ad facade with
// a callback or awaited, the banner shown, hidden and destroyed, ad removal bought and revoked,
// and the interval between interstitials picked by toggles. A show button stays disabled until
// its ad has answered; a rewarded ad's result is shown in the information popup.
#include <string>

#include "demos/DemoComponent.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/ui/Button.h"
#include "services/ads/AdManager.h"

namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts {

// The member name of a rewarded-ad result ("Rewarded", "Cancelled", ...).
std::string RewardedAdResultName(Core::AdManager::RewardedAdResult result);

class DemoUIController : public engine::Component {
    ZERBIN_DEMO_COMPONENT("DoredUvuraz.TavioLibs.AdsManager.Demo.Scripts.DemoUIController")
public:
    static constexpr int TARGET_FRAME_RATE = 60;

    void InterstitialShowIntervalToggleSelected(int interval);
    void OnShowInterstitialButtonTapped();
    void OnShowInterstitialAsyncButtonTapped();
    void OnShowRewardedButtonTapped();
    void OnShowRewardedAsyncButtonTapped();
    void OnShowBannerButtonTapped();
    void OnHideBannerButtonTapped();
    void OnDestroyBannerButtonTapped();
    void OnPuchaseAdRemoveButtonTapped();
    void OnRevokeAdRemoveButtonTapped();

    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    engine::Task<> ShowInterstitialAsyncChain();
    engine::Task<> ShowRewardedAsyncChain();
    static void ReportRewarded(const std::string& handler, Core::AdManager::RewardedAdResult result);

    engine::Ref<engine::Button> _showInterstitialButton;
    engine::Ref<engine::Button> _showInterstitialAsyncButton;
    engine::Ref<engine::Button> _showRewardedButton;
    engine::Ref<engine::Button> _showRewardedAsyncButton;
};

}  // namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts
