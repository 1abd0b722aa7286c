#pragma once
// A buy or restore button of the store. It shows "---" and stays disabled until the purchase
// manager is initialised, then shows the store's localized price ("USD 4.99") and starts the
// purchase of its product when tapped; a restore button raises RestorePurchaseButtonTapped.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/PurchasingInterfaces.h"
#include "store/IAPCatalogItemInfo.h"

class IAPButtonHandler : public engine::Component {
    ZERBIN_COMPONENT(IAPButtonHandler)
public:
    enum class ButtonType { Purchase = 0, Restore = 1 };

    // Raised by restore buttons when tapped.
    static inline engine::Event<> RestorePurchaseButtonTapped;

    static constexpr const char* UNINITIALIZED_PRICE_STRING = "---";

    using CatalogEntry = std::shared_ptr<::IAPCatalogItemInfo>;
    // The product's catalog entry (the Android one, used on every platform).
    const CatalogEntry& IAPCatalogItemInfo() const { return _iapCatalogItemInfoAndroid; }
    std::string LocalizedPriceString() const;
    void SetLocalizedPriceString(const std::string& value);

    // Runs once: disables the button, binds the click, shows "---" and follows the purchase
    // manager's initialisation.
    void Init();
    void OnIAPSystemInitialized(platform::StoreController& storeController);
    void OnIAPSystemInitializationFailed();
    void OnIAPButtonTapped();
    void OnRestorePurchaseButtonTapped();

    // "{ISO code} {price}", the price with the current culture's decimal separator.
    static std::string FormatPrice(const platform::ProductMetadata& metadata);

    void Awake() override { Init(); }
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

private:
    ButtonType _buttonType = ButtonType::Purchase;
    CatalogEntry _iapCatalogItemInfoAndroid;
    CatalogEntry _iapCatalogItemInfoIOS;
    engine::Ref<engine::TextLabel> _priceText;
    engine::Ref<engine::Button> _iapButton;
    platform::StoreController* _storeController = nullptr;
    bool _isInitialized = false;
};

ZERBIN_ENUM_NAMES(IAPButtonHandler::ButtonType, {"Purchase", IAPButtonHandler::ButtonType::Purchase},
                  {"Restore", IAPButtonHandler::ButtonType::Restore})
