#pragma once
// What the in-app purchasing layer and the game hand each other: the game's listener, which
// the layer calls back on the main thread, and the store controller with its extensions,
// which the layer gives the game once it is initialised.
#include <functional>
#include <string>
#include <vector>

#include "platform/PurchasingTypes.h"

namespace platform {

// The products the store lists for the game, in the order the game configured them.
class ProductCollection {
public:
    // The product with that id, or nullptr.
    const Product* WithID(const std::string& id) const {
        for (const Product& p : _all)
            if (p.Definition.Id == id) return &p;
        return nullptr;
    }
    const std::vector<Product>& All() const { return _all; }
    void Set(std::vector<Product> all) { _all = std::move(all); }

private:
    std::vector<Product> _all;
};

class StoreController {
public:
    virtual ~StoreController() = default;
    virtual const ProductCollection& Products() const = 0;
    // Starts buying; the outcome arrives through the listener.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Tells the store the game is done with the pending purchase `product` stands for.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

// The restore of earlier purchases that Apple's stores offer.
class AppleExtensions {
public:
    virtual ~AppleExtensions() = default;
    // Earlier purchases come again through the listener; then `completed` gets the result.
    virtual void RestoreTransactions(std::function<void(bool)> completed) = 0;
};

class ExtensionProvider {
public:
    virtual ~ExtensionProvider() = default;
    virtual AppleExtensions& GetAppleExtensions() = 0;
};

// The game's side. Every call comes on the main thread.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitializeFailed(InitializationFailureReason error, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchaseEvent) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason failureReason) = 0;
    virtual void OnInitialized(StoreController& controller, ExtensionProvider& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason error) = 0;
};

}  // namespace platform
