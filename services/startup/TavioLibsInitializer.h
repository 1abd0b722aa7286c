#pragma once
// Start-up component that connects the ad library to the game: 300 ms after it starts it hands
// the ad facade the game's rules (no banners or interstitials once ads are removed,
// interstitials only after the remotely configured first interstitial level, the remote
// interval, music muted while an ad is up) and then starts the purchase manager. The banner
// is destroyed the moment ad removal is bought. Its object survives scene loads.
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Task.h"
#include "platform/PurchasingTypes.h"

class IAPCatalogItemInfo;

class TavioLibsInitializer : public engine::Component {
    ZERBIN_COMPONENT(TavioLibsInitializer)
public:
    TavioLibsInitializer();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Initializes the ad facade at the bottom centre with the game's rules.
    void InitAdManager();
    // The purchase manager's wallet update: nothing to do, answers true at once.
    static engine::Task<bool> RegularUpdateWalletAsync(std::shared_ptr<IAPCatalogItemInfo> item,
                                                       const platform::Product& product);

private:
    engine::Task<> InitializeAsync();

    // Made once and handed to the facade; each reads the saved state and the remote
    // configuration when it is called.
    const std::function<bool()> _adsAllowed;
    const std::function<bool()> _interstitialAllowed;
    const std::function<int()> _interstitialInterval;
    const std::function<void(bool)> _muteMusic;
};
