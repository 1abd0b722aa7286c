/*
 * Holds the wallet-update function and passes it to the purchase manager when the initialise event
 * arrives. Awake subscribes to the static events of DemoUIController and sets a default function,
 * and OnDestroy removes those subscriptions.
 */
#include "demos/iap/GameManager.h"

#include <exception>

#include "demos/iap/BusyIndicatorOverlayController.h"
#include "demos/iap/DemoUIController.h"
#include "engine/Log.h"

namespace DoredUvuraz::InAppPurchaseSystem::Examples {

ZERBIN_DEMO_REGISTER(IAPExampleGameManager, GameManager)

void GameManager::Init(IAPManager::UpdateWalletGetter updateFunction) { IAPManager::InitAsync(std::move(updateFunction)); }

// The parameters are unnamed because the answer does not depend on them; they are there to fit
// UpdateWalletGetter.
engine::Task<bool> GameManager::RegularUpdateWalletAsync(std::shared_ptr<IAPCatalogItemInfo>, const platform::Product&) {
    co_return true;
}

void GameManager::Awake() {
    DemoUIController::ProductProcessingWithoutNakamaToggleSelected.Add(
        [this] { _updateFunction = &GameManager::RegularUpdateWalletAsync; }, this);
    DemoUIController::ProductProcessingWithNakamaToggleSelected.Add([] {}, this);
    // Reads _updateFunction when the event fires, not when subscribing, so the choice in force at
    // the tap counts.
    DemoUIController::IAPInitButtonTapped.Add([this] { Init(_updateFunction); }, this);
    // Covers a tap that comes before any toggle event.
    _updateFunction = &GameManager::RegularUpdateWalletAsync;
}

void GameManager::Start() {
    try {
        if (auto* overlay = Utilities::BusyIndicatorOverlayController::Instance()) {
            // Shown and hidden within one call, so the overlay ends up hidden whatever state the
            // scene left it in.
            overlay->Show();
            overlay->Hide();
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Start() --> ") + e.what());
    }
}

void GameManager::OnDestroy() {
    DemoUIController::ProductProcessingWithoutNakamaToggleSelected.RemoveOwner(this);
    DemoUIController::ProductProcessingWithNakamaToggleSelected.RemoveOwner(this);
    DemoUIController::IAPInitButtonTapped.RemoveOwner(this);
}

}  // namespace DoredUvuraz::InAppPurchaseSystem::Examples
