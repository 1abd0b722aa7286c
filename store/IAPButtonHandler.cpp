/*
 * Drives one store button through the purchase manager's start-up. Init wires the click and then
 * either subscribes to the manager's events or, if start-up has already ended, calls the matching
 * handler directly. Success stores the controller, fills in the price and enables the button;
 * later taps use that stored controller. OnDestroy undoes the subscriptions.
 */
#include "store/IAPButtonHandler.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "localization/CultureInfo.h"
#include "store/IAPManager.h"

ZERBIN_REGISTER_COMPONENT(IAPButtonHandler)

using DoredUvuraz::LocalizationSystem::Core::CultureInfo;

// Without a price label this reads as empty, and the setter below does nothing.
std::string IAPButtonHandler::LocalizedPriceString() const { return _priceText ? _priceText->Text() : std::string(); }

void IAPButtonHandler::SetLocalizedPriceString(const std::string& value) {
    if (_priceText) _priceText->SetText(value);
}

std::string IAPButtonHandler::FormatPrice(const platform::ProductMetadata& metadata) {
    std::string price = metadata.LocalizedPrice.ToString();
    // Formats 0.5 to learn the culture's decimal separator: the text between the first character
    // and the '5'. "0,5" gives ",", so 4.99 in USD becomes "USD 4,99". If no '5' is found past the
    // first character, "." is used.
    const std::string half = CultureInfo::CurrentCulture()->FormatNumber(0.5);
    const std::size_t five = half.rfind('5');
    const std::string separator = five != std::string::npos && five >= 1 ? half.substr(1, five - 1) : ".";
    if (const std::size_t dot = price.find('.'); dot != std::string::npos) price.replace(dot, 1, separator);
    return metadata.IsoCurrencyCode + " " + price;
}

void IAPButtonHandler::Init() {
    if (_isInitialized) return;
    _iapButton = GameObject().GetComponent<engine::Button>();
    if (_iapButton) {
        _iapButton->SetInteractable(false);
        if (_buttonType == ButtonType::Restore)
            _iapButton->onClick.Add([this] { OnRestorePurchaseButtonTapped(); }, this);
        else
            _iapButton->onClick.Add([this] { OnIAPButtonTapped(); }, this);
    }
    // Must precede the switch, which may write the real price at once; set afterwards, the
    // placeholder would overwrite it.
    SetLocalizedPriceString(UNINITIALIZED_PRICE_STRING);
    const IAPManager::InitializationState state = IAPManager::IAPInitializationState();
    switch (state) {
        case IAPManager::InitializationState::NotInitialized:
        case IAPManager::InitializationState::Initializing:
            // Passing `this` as owner lets OnDestroy remove both handlers.
            IAPManager::IAPSystemInitialized.Add(
                [this](platform::StoreController& controller) { OnIAPSystemInitialized(controller); }, this);
            IAPManager::IAPSystemInitializationFailed.Add([this] { OnIAPSystemInitializationFailed(); }, this);
            break;
        case IAPManager::InitializationState::Initialized:
            if (platform::StoreController* controller = IAPManager::StoreController())
                OnIAPSystemInitialized(*controller);
            break;
        case IAPManager::InitializationState::Failed: OnIAPSystemInitializationFailed(); break;
    }
    _isInitialized = true;
    if (state == IAPManager::InitializationState::Initialized && _iapButton) _iapButton->SetInteractable(true);
}

// Called by the event or straight from Init. If the store does not know the product, the
// placeholder stays but the button is still enabled.
void IAPButtonHandler::OnIAPSystemInitialized(platform::StoreController& storeController) {
    _storeController = &storeController;
    if (_buttonType == ButtonType::Purchase && _iapCatalogItemInfoAndroid) {
        const platform::Product* product =
            storeController.Products().WithID(_iapCatalogItemInfoAndroid->ProductCatalogItem().id);
        if (product) SetLocalizedPriceString(FormatPrice(product->Metadata));
    }
    if (_iapButton) _iapButton->SetInteractable(true);
}

// Leaves the interactable flag alone, so a button disabled by Init stays disabled.
void IAPButtonHandler::OnIAPSystemInitializationFailed() { SetLocalizedPriceString(UNINITIALIZED_PRICE_STRING); }

void IAPButtonHandler::OnIAPButtonTapped() {
    // A tap is ignored until the controller has arrived and a catalog entry is assigned.
    if (!_storeController || !_iapCatalogItemInfoAndroid) return;
    // The manager outlives every button; a controller taken from a gone manager is not used.
    if (IAPManager::StoreController() != _storeController) return;
    _storeController->InitiatePurchase(_iapCatalogItemInfoAndroid->ProductCatalogItem().id);
}

// The event is static and carries no arguments, so subscribers hear every restore button and do
// the restoring themselves.
void IAPButtonHandler::OnRestorePurchaseButtonTapped() { RestorePurchaseButtonTapped.Invoke(); }

// The manager's events can outlive this component and their lambdas hold a raw `this`, so the
// handlers must be removed before it goes.
void IAPButtonHandler::OnDestroy() {
    IAPManager::IAPSystemInitialized.RemoveOwner(this);
    IAPManager::IAPSystemInitializationFailed.RemoveOwner(this);
}

void IAPButtonHandler::Fields(engine::FieldVisitor& f) {
    f("_buttonType", _buttonType);
    f("_iapCatalogItemInfoAndroid", _iapCatalogItemInfoAndroid);
    f("_iapCatalogItemInfoIOS", _iapCatalogItemInfoIOS);
    f("_priceText", _priceText);
}

// Exposes the tap handlers under string names, which do not follow when a C++ method is renamed.
void IAPButtonHandler::Methods(engine::MethodVisitor& m) {
    m("OnIAPButtonTapped", [this] { OnIAPButtonTapped(); });
    m("OnRestorePurchaseButtonTapped", [this] { OnRestorePurchaseButtonTapped(); });
}
