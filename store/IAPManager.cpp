/*
 * Sets up in-app purchasing and carries each purchase from the store to the game's listeners.
 * InitAsync starts the set-up through InitializePurchasingAsync, and OnInitialized or
 * OnInitializeFailed later settles the state and raises the matching event. Purchases arrive at
 * ProcessPurchase, which answers Pending and leaves it to UpdateWalletInternal to grant, record
 * and confirm them. InitAsync and the static accessors reach the component through s_instance, so
 * its Awake must run first.
 */
#include "store/IAPManager.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "platform/sdk/PurchasingService.h"
#include "store/IAPButtonHandler.h"
#include "store/IAPGrantedTransactions.h"

ZERBIN_REGISTER_COMPONENT(IAPManager)

IAPManager::InitializationState IAPManager::IAPInitializationState() {
    if (IAPManager* manager = s_instance.Get()) return manager->_initializationState;
    return InitializationState::NotInitialized;
}

platform::StoreController* IAPManager::StoreController() {
    if (IAPManager* manager = s_instance.Get()) return manager->_storeController;
    return nullptr;
}

void IAPManager::Fields(engine::FieldVisitor& f) { f("iapCatalogItems", iapCatalogItems); }

void IAPManager::Awake() {
    // A second manager destroys its object before it registers or subscribes, so one tap on the
    // restore button is handled once.
    if (s_instance) {
        engine::Destroy(GameObject());
        return;
    }
    s_instance = this;
    IAPButtonHandler::RestorePurchaseButtonTapped.Add([this] { OnRestorePurchaseButtonClicked(); }, this);
    engine::DontDestroyOnLoad(&GameObject());
}

void IAPManager::OnDestroy() {
    IAPButtonHandler::RestorePurchaseButtonTapped.RemoveOwner(this);
    // Gives up the manager's share of the listener handle. A weak reference to that handle expires
    // once no strong one is left.
    _listenerLifetime.reset();
}

engine::Task<> IAPManager::InitAsync(UpdateWalletGetter updateWalletGetter) {
    engine::Ref<IAPManager> manager = s_instance;
    if (!manager) throw std::runtime_error("IAPManager.InitAsync: there is no purchase manager");
    // Numbers the call before anything is awaited. If call 1 is still setting up when call 2
    // stores its getter, the counter reads 2 as call 1 resumes; 1 differs from 2, so the newer
    // getter stays.
    const int call = ++manager->_initCalls;
    // Initializing, Initialized and Failed all skip the set-up, so a later call does not repeat it
    // even after a failure.
    if (manager->_initializationState == InitializationState::NotInitialized)
        co_await manager->InitializePurchasingAsync();
    // The manager is tested again because it may have been destroyed during the wait.
    if (manager && manager->_initCalls == call) manager->_updateWalletGetter = std::move(updateWalletGetter);
}

engine::Task<> IAPManager::InitializePurchasingAsync() {
    // Set before the first wait, so that an InitAsync call made meanwhile does not begin a second
    // set-up.
    _initializationState = InitializationState::Initializing;
    try {
        co_await platform::OnlineServices::InitializeAsync();
    } catch (...) {
        // Purchasing is attempted whether or not the online services started.
    }
    if (!iapCatalogItems) {
        // Listeners learn of the failure through the event, the caller of InitAsync through the
        // exception.
        SetFailed();
        throw std::runtime_error("IAPManager: no catalog is set (iapCatalogItems)");
    }
    platform::PurchasingConfiguration builder(platform::PurchasingModule::Standard());
    for (const std::shared_ptr<IAPCatalogItemInfo>& info : iapCatalogItems->IAPCatalogItemInfos())
        if (info) builder.AddProduct(info->ProductCatalogItem().id, info->ProductCatalogItem().type);
    // The aliasing pointer refers to this manager but owns only the one-char _listenerLifetime, so
    // releasing it can never delete the component.
    platform::PurchasingService::Initialize(
        std::shared_ptr<platform::StoreListener>(_listenerLifetime, static_cast<platform::StoreListener*>(this)),
        builder);
}

void IAPManager::OnInitialized(platform::StoreController& controller, platform::ExtensionProvider& extensions) {
    engine::Log::Info("OnInitialized");
    _storeController = &controller;
    _storeExtensionProvider = &extensions;
    // The pointers and the state are set before the event is raised, so a listener can already use
    // StoreController() or RestorePurchases().
    _initializationState = InitializationState::Initialized;
    IAPSystemInitialized.Invoke(controller);
}

// A failure with a message ends like one without: store buttons must not wait for ever.
void IAPManager::OnInitializeFailed(platform::InitializationFailureReason error, const std::string& message) {
    engine::Log::Info("IAPManager::OnInitializeFailed: error: " + platform::ToString(error) + " \n message: " + message);
    SetFailed();
}

void IAPManager::OnInitializeFailed(platform::InitializationFailureReason error) {
    engine::Log::Error("OnInitializeFailed() --> " + platform::ToString(error));
    SetFailed();
}

void IAPManager::SetFailed() {
    _initializationState = InitializationState::Failed;
    IAPSystemInitializationFailed.Invoke();
}

platform::PurchaseProcessingResult IAPManager::ProcessPurchase(const platform::PurchaseEvent& purchaseEvent) {
    engine::Log::Info("purchasedProduct: " + purchaseEvent.PurchasedProduct.Definition.Id);
    UpdateWalletInternal(purchaseEvent.PurchasedProduct);
    // Pending keeps the purchase open with the store until ConfirmPendingPurchase is called for
    // it. The wallet task is not awaited; it takes the product by value and so does not depend on
    // the event's lifetime.
    return platform::PurchaseProcessingResult::Pending;
}

// Grants first, records the transaction as granted, then confirms: an interruption before the
// confirmation leaves the purchase pending with the store, and when it comes again its
// recorded transaction is only confirmed.
engine::Task<> IAPManager::UpdateWalletInternal(platform::Product product) {
    const std::string& id = product.Definition.Id;
    // A product outside the catalog is neither granted nor confirmed, so it stays pending.
    if (!iapCatalogItems || !iapCatalogItems->IAPCatalogItemInfoDict().contains(id)) {
        engine::Log::Error("UpdateWalletInternal() --> Catalog Item doesn't exist!");
        co_return;
    }
    // Lets ProcessPurchase answer Pending before the purchase is granted or confirmed.
    co_await engine::Yield();
    const std::string& transaction = product.TransactionID;
    // A purchase without a transaction id is neither looked up nor recorded, since one recorded
    // empty id would make all such purchases look granted.
    if (!transaction.empty() && IAPGrantedTransactions::Contains(transaction)) {
        engine::Log::Info("UpdateWalletInternal() --> " + id + " was granted before, confirming it");
        if (_storeController) _storeController->ConfirmPendingPurchase(product);
        co_return;
    }
    // With no listener the event would grant nothing, yet the lines below would record and confirm
    // the purchase. Leaving here keeps it open for a later delivery.
    if (PurchaseConfirmed.Empty()) {
        engine::Log::Warning("UpdateWalletInternal() --> nothing grants " + id + " now, it stays pending");
        co_return;
    }
    PurchaseConfirmed.Invoke(product);
    if (!transaction.empty()) IAPGrantedTransactions::Add(transaction);
    if (_storeController) _storeController->ConfirmPendingPurchase(product);
}

void IAPManager::OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason failureReason) {
    PurchaseFailed.Invoke(product, failureReason);
}

void IAPManager::OnRestorePurchaseButtonClicked() { RestorePurchases(); }

void IAPManager::RestorePurchases() {
    // Also guards the pointer used below: _storeExtensionProvider is set just before the state
    // becomes Initialized, and it is not tested for null again.
    if (_initializationState != InitializationState::Initialized) {
        engine::Log::Info("RestorePurchases() --> IAP System is not initialized yet!");
        return;
    }
    const platform::DevicePlatform device = platform::PurchasingService::CurrentDevicePlatform();
    if (device != platform::DevicePlatform::IPhone && device != platform::DevicePlatform::MacOS) return;
    engine::Log::Info("RestorePurchases() --> RestorePurchases started...");
    _storeExtensionProvider->GetAppleExtensions().RestoreTransactions(
        [](bool result) { RestorePurchaseCheckCompleted.Invoke(result); });
}
