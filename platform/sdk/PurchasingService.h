#pragma once
// Stand-in for the platform's in-app purchasing layer and the online-services core it needs
// started first. It plays the store: it lists the configured products with localized prices,
// approves purchases after a short real-time delay (engine task delays, so it is deterministic
// headless), keeps purchases the game has not confirmed in the data directory's
// "purchases.json" and hands them over again when the layer next starts, and restores owned
// products on Apple's platforms. Every callback reaches the listener on the main thread, in a
// later frame than the call that caused it.
//
// Tests and play scripts script it: prices, delays, failing initialisation (with or without a
// message), failing or held purchases, re-delivery of a purchase, confirmations that never
// reach the store (a crash before it), the device platform and the restore result. Its state,
// apart from the file, is cleared with every new engine runtime.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "platform/PurchasingInterfaces.h"
#include "platform/sdk/PurchasingJournal.h"

namespace platform {

// The online-services core: initialised with default options before purchasing starts.
class OnlineServices {
public:
    // Completes in a later frame; faults (std::runtime_error) while told to fail.
    static engine::Task<> InitializeAsync();
    static bool IsInitialized();
    static int InitializeCount();
    static void SetInitializeFails(bool fails);
};

// The purchasing module that configurations are built from.
class PurchasingModule {
public:
    static const PurchasingModule& Standard();
};

// The products the game asks the layer for.
class PurchasingConfiguration {
public:
    explicit PurchasingConfiguration(const PurchasingModule& module);
    PurchasingConfiguration& AddProduct(const std::string& id, ProductType type);
    const std::vector<ProductCatalogItem>& Products() const { return _products; }

private:
    std::vector<ProductCatalogItem> _products;
};

struct InitializationFailure {
    InitializationFailureReason Reason = InitializationFailureReason::PurchasingUnavailable;
    // With a message the layer uses the reason-and-message callback, else the reason-only one.
    std::optional<std::string> Message;
};

class PurchasingService {
public:
    // Starts initialisation: the listener gets OnInitialized (then every purchase still
    // pending from an earlier run, through ProcessPurchase) or OnInitializeFailed. Calls stop
    // once the listener has expired.
    static void Initialize(std::weak_ptr<StoreListener> listener, const PurchasingConfiguration& configuration);

    // ---- Control of the stand-in --------------------------------------------------------
    // The store's listing of a product. Configured products without one are listed at
    // "USD" 0.99 with their id as title.
    static void SetProduct(const std::string& id, const std::string& isoCurrencyCode, DecimalPrice price,
                           const std::string& title = "");
    static void SetInitializationDelayMilliseconds(double milliseconds);  // default 100
    static void SetPurchaseDelayMilliseconds(double milliseconds);        // default 500
    // While set, initialisation fails this way.
    static void SetInitializationFailure(std::optional<InitializationFailure> failure);
    // While set, every purchase fails with this reason after the purchase delay.
    static void SetPurchaseFailure(std::optional<PurchaseFailureReason> reason);
    // When off, purchases wait (RequestedPurchases) until ApprovePurchase or FailPurchase.
    static void SetAutoApprove(bool autoApprove);  // default on
    // Settles the oldest waiting purchase at once; false when none waits.
    static bool ApprovePurchase();
    static bool FailPurchase(PurchaseFailureReason reason);
    static std::vector<std::string> RequestedPurchases();
    // The store hands a purchase to the game now, as after an interrupted session; a new
    // transaction id is made when none is given. False when the product is not configured or
    // the layer is not initialised.
    static bool DeliverPurchase(const std::string& productId, const std::string& transactionId = "");
    // While set, confirmations are lost on the way, as when the app dies before they reach
    // the store: the purchase stays pending.
    static void SetConfirmationsLost(bool lost);
    static void SetDevicePlatform(DevicePlatform platform);  // default Android
    static void SetRestoreResult(bool succeeds);             // default true

    // ---- Queries --------------------------------------------------------------------------
    static DevicePlatform CurrentDevicePlatform();
    static bool IsInitialized();
    static int InitializeCount();
    static std::vector<ProductCatalogItem> ConfiguredProducts();
    // Purchases approved and not yet confirmed (loaded from the file once initialising).
    static std::vector<JournalEntry> PendingPurchases();
    static std::vector<JournalEntry> OwnedProducts();
    static int ConfirmationCount();
    static StoreController& Controller();

    // A fresh layer with default settings (each new engine runtime does this). The file is
    // left alone; it is read again at the next initialisation.
    static void Reset();
};

}  // namespace platform
