#pragma once
// The purchase example's game manager: hands the purchase manager the wallet-update function
// chosen by the example's toggles when the initialise button is tapped. Processing on a game
// server is not built, so that choice keeps the local function.
#include <memory>

#include "demos/DemoComponent.h"
#include "engine/Task.h"
#include "platform/PurchasingInterfaces.h"
#include "store/IAPManager.h"

namespace DoredUvuraz::InAppPurchaseSystem::Examples {

class GameManager : public engine::Component {
    ZERBIN_DEMO_COMPONENT("DoredUvuraz.InAppPurchaseSystem.Examples.GameManager")
public:
    // Starts the purchase manager with `updateFunction` (not awaited).
    static void Init(IAPManager::UpdateWalletGetter updateFunction);
    // Brings nothing anywhere and answers true.
    static engine::Task<bool> RegularUpdateWalletAsync(std::shared_ptr<IAPCatalogItemInfo> catalogEntry,
                                                       const platform::Product& product);

    const IAPManager::UpdateWalletGetter& UpdateFunction() const { return _updateFunction; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    IAPManager::UpdateWalletGetter _updateFunction;
};

}  // namespace DoredUvuraz::InAppPurchaseSystem::Examples
