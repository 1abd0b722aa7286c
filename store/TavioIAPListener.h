#pragma once
// Turns a confirmed purchase into goods: bulbs (the coin currency), gems, ad removal or VIP
// status by a fixed table of product ids, with pack amounts read from the remote
// configuration at the moment of the grant; then reports the purchase to analytics. Acts
// while enabled.
#include <string>

#include "engine/Component.h"
#include "platform/PurchasingTypes.h"

class TavioIAPListener : public engine::Component {
    ZERBIN_COMPONENT(TavioIAPListener)

public:
    static constexpr const char* PRODUCT_ID_PREFIX = "com.doreduvuraz.zerbin4.";

    void OnEnable() override;
    void OnDisable() override;

    void OnPurchaseConfirmed(const platform::Product& product);
    void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason);
    void OnWalletUpdateFailed(const platform::Product& product);
    void OnRestorePurchaseButtonTapped();

    // The text after the id's last ".", or the whole id without one.
    static std::string ProductSuffix(const std::string& productId);
};
