/*
 * Connects the purchase example's buttons to the store's events and reports the results in a
 * popup. A buy tap only remembers and disables its button; a later confirmation, purchase failure
 * or wallet failure shows a message and enables the remembered button again. The store
 * subscriptions last from Awake to OnDestroy. The initialise button and the two processing choices
 * go out as static events, which other components act on.
 */
#include "demos/iap/DemoUIController.h"

#include "demos/iap/InformationPopupController.h"
#include "engine/Runtime.h"
#include "store/IAPButtonHandler.h"
#include "store/IAPManager.h"

namespace DoredUvuraz::InAppPurchaseSystem::Examples {

ZERBIN_DEMO_REGISTER(IAPExampleDemoUIController, DemoUIController)

namespace {

// The events are static, so without this their listeners would carry over from one engine runtime
// to the next.
void ClearEvents() {
    DemoUIController::IAPInitButtonTapped.Clear();
    DemoUIController::ProductProcessingWithoutNakamaToggleSelected.Clear();
    DemoUIController::ProductProcessingWithNakamaToggleSelected.Clear();
}

// Without a registered popup the message is dropped and the caller carries on with its remaining
// work.
void ShowPopup(const std::string& message) {
    if (InformationPopupController* popup = InformationPopupController::Instance()) popup->Show(message, "Ok");
}

}  // namespace

ZERBIN_ENGINE_SYSTEM(IAPExampleEvents, ClearEvents, ClearEvents)

void DemoUIController::Awake() {
    // The second argument names the owner that RemoveOwner looks for in OnDestroy. The lambdas
    // capture this, so a subscription must not outlive the controller.
    IAPManager::PurchaseConfirmed.Add([this](const platform::Product& p) { OnPurchaseConfirmed(p); }, this);
    IAPManager::PurchaseFailed.Add(
        [this](const platform::Product& p, platform::PurchaseFailureReason r) { OnPurchaseFailed(p, r); }, this);
    IAPManager::WalletUpdateFailed.Add([this](const platform::Product& p) { OnWalletUpdateFailed(p); }, this);
    IAPButtonHandler::RestorePurchaseButtonTapped.Add([this] { OnRestorePurchaseButtonTapped(); }, this);
}

void DemoUIController::OnDestroy() {
    IAPManager::PurchaseConfirmed.RemoveOwner(this);
    IAPManager::PurchaseFailed.RemoveOwner(this);
    IAPManager::WalletUpdateFailed.RemoveOwner(this);
    IAPButtonHandler::RestorePurchaseButtonTapped.RemoveOwner(this);
}

void DemoUIController::OnIAPInitButtonTapped() {
    // The group is locked before the event goes out, so listeners already run with the controls
    // disabled. Nothing in this class unlocks it again.
    if (_iapInitializationCanvasGroup) _iapInitializationCanvasGroup->SetInteractable(false);
    IAPInitButtonTapped.Invoke();
}

void DemoUIController::RememberTapped(const engine::Ref<engine::Button>& button) {
    // Keeps the button for ReenableLastTapped, which has no other way to know which one to enable.
    _lastTappedPurchaseButton = button;
    if (engine::Button* b = button.Get()) b->SetInteractable(false);
}

void DemoUIController::ReenableLastTapped() {
    // If no button is remembered, the outcome still shows its message and nothing is enabled.
    if (engine::Button* b = _lastTappedPurchaseButton.Get()) b->SetInteractable(true);
}

void DemoUIController::OnPurchaseConfirmed(const platform::Product& product) {
    ShowPopup("Confirmed: \n" + product.Definition.Id + "\n");
    ReenableLastTapped();
}

void DemoUIController::OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason) {
    // The product id stands on the first line and the failure reason on the second.
    ShowPopup(product.Definition.Id + "\n" + platform::ToString(reason));
    ReenableLastTapped();
}

// This outcome has to release the button as well, or it would stay disabled after a failed wallet
// update.
void DemoUIController::OnWalletUpdateFailed(const platform::Product& product) {
    ShowPopup("Wallet Update Failed:\n" + product.Definition.Id);
    ReenableLastTapped();
}

// Restoring does not go through RememberTapped, so there is no button to enable here.
void DemoUIController::OnRestorePurchaseButtonTapped() { ShowPopup("Purchases Restored!"); }

void DemoUIController::Fields(engine::FieldVisitor& f) {
    f("_iapInitializationCanvasGroup", _iapInitializationCanvasGroup);
    f("_gem250PurchaseButton", _gem250PurchaseButton);
    f("_superChoicePurchaseButton", _superChoicePurchaseButton);
    f("_removeAdsButton", _removeAdsButton);
    f("_vipSubscriptionButton", _vipSubscriptionButton);
    f("_iapCatalogItems", _iapCatalogItems);
    f("_lastTappedPurchaseButton", _lastTappedPurchaseButton);
}

void DemoUIController::Methods(engine::MethodVisitor& m) {
    // Each handler is offered under a string. Renaming a method does not change that string, so
    // callers that use the name are affected only when the string itself is edited.
    m("OnIAPInitButtonTapped", [this] { OnIAPInitButtonTapped(); });
    m("OnProductProcessingWithoutNakamaToggleSelected", [this] { OnProductProcessingWithoutNakamaToggleSelected(); });
    m("OnProductProcessingWithNakamaToggleSelected", [this] { OnProductProcessingWithNakamaToggleSelected(); });
    m("OnGem250PurchaseButtonTapped", [this] { OnGem250PurchaseButtonTapped(); });
    m("OnSuperChoicePurchaseButtonTapped", [this] { OnSuperChoicePurchaseButtonTapped(); });
    m("OnRemoveAdsButtonTapped", [this] { OnRemoveAdsButtonTapped(); });
    m("OnVIPSubscriptionPurchaseButtonTapped", [this] { OnVIPSubscriptionPurchaseButtonTapped(); });
}

}  // namespace DoredUvuraz::InAppPurchaseSystem::Examples
