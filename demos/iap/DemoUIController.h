#pragma once
// The controls of the purchase example: the initialise button, the choice between processing
// products locally or on a game server (only the local choice does anything), four buy buttons
// whose store purchase handlers start the purchases, and the information popup that reports
// each confirmation, failure and restore. A tapped buy button stays disabled until its
// purchase is confirmed or fails.
#include <memory>

#include "demos/DemoComponent.h"
#include "engine/Event.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/PurchasingInterfaces.h"
#include "store/IAPCatalogItems.h"

namespace DoredUvuraz::InAppPurchaseSystem::Examples {

class DemoUIController : public engine::Component {
    ZERBIN_DEMO_COMPONENT("DoredUvuraz.InAppPurchaseSystem.Examples.DemoUIController")
public:
    static inline engine::Event<> IAPInitButtonTapped;
    static inline engine::Event<> ProductProcessingWithoutNakamaToggleSelected;
    static inline engine::Event<> ProductProcessingWithNakamaToggleSelected;

    void OnIAPInitButtonTapped();
    void OnProductProcessingWithoutNakamaToggleSelected() { ProductProcessingWithoutNakamaToggleSelected.Invoke(); }
    void OnProductProcessingWithNakamaToggleSelected() { ProductProcessingWithNakamaToggleSelected.Invoke(); }
    void OnGem250PurchaseButtonTapped() { RememberTapped(_gem250PurchaseButton); }
    void OnSuperChoicePurchaseButtonTapped() { RememberTapped(_superChoicePurchaseButton); }
    void OnRemoveAdsButtonTapped() { RememberTapped(_removeAdsButton); }
    void OnVIPSubscriptionPurchaseButtonTapped() { RememberTapped(_vipSubscriptionButton); }

    void OnPurchaseConfirmed(const platform::Product& product);
    void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason);
    void OnWalletUpdateFailed(const platform::Product& product);
    void OnRestorePurchaseButtonTapped();

    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    void RememberTapped(const engine::Ref<engine::Button>& button);
    void ReenableLastTapped();

    engine::Ref<engine::CanvasGroup> _iapInitializationCanvasGroup;
    engine::Ref<engine::Button> _gem250PurchaseButton;
    engine::Ref<engine::Button> _superChoicePurchaseButton;
    engine::Ref<engine::Button> _removeAdsButton;
    engine::Ref<engine::Button> _vipSubscriptionButton;
    std::shared_ptr<IAPCatalogItems> _iapCatalogItems;
    engine::Ref<engine::Button> _lastTappedPurchaseButton;
};

}  // namespace DoredUvuraz::InAppPurchaseSystem::Examples
