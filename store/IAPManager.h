#pragma once
// The one gateway between the game and the in-app purchasing layer: it initialises the layer
// with every product of the catalog, receives its callbacks, and confirms and announces each
// purchase. It grants nothing itself; listeners of PurchaseConfirmed do, and a purchase is
// confirmed to the store only once they have, so an interruption in between leaves it pending
// with the store instead of consumed. A component on a start-up object that lives for the
// whole run.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Fields.h"
#include "engine/Task.h"
#include "platform/PurchasingInterfaces.h"
#include "store/IAPCatalogItems.h"

class IAPManager : public engine::Component, public platform::StoreListener {
    ZERBIN_COMPONENT(IAPManager)

public:
    enum class InitializationState { NotInitialized = 0, Initializing = 1, Initialized = 2, Failed = 3 };

    // Brings a purchase's goods into the wallet; answers whether it did.
    using UpdateWalletGetter =
        std::function<engine::Task<bool>(std::shared_ptr<IAPCatalogItemInfo>, const platform::Product&)>;

    // Raised only when listened to.
    static inline engine::Event<platform::StoreController&> IAPSystemInitialized;
    static inline engine::Event<> IAPSystemInitializationFailed;
    static inline engine::Event<const platform::Product&> PurchaseConfirmed;
    static inline engine::Event<const platform::Product&, platform::PurchaseFailureReason> PurchaseFailed;
    static inline engine::Event<const platform::Product&> WalletUpdateFailed;
    static inline engine::Event<bool> RestorePurchaseCheckCompleted;

    // The registered manager's state; NotInitialized when there is none.
    static InitializationState IAPInitializationState();
    // The registered manager's store controller; nullptr before initialisation succeeded.
    static platform::StoreController* StoreController();

    // Starts the set-up once (state Initializing, online-services core, every catalog product
    // registered, the layer's initialisation begun; its outcome comes later through the
    // callbacks) and stores `updateWalletGetter`. Completes once the set-up has begun; a later
    // call only replaces the getter. Faults when no manager is registered.
    static engine::Task<> InitAsync(UpdateWalletGetter updateWalletGetter);

    // Restores earlier purchases on Apple's platforms; elsewhere does nothing.
    void RestorePurchases();
    void OnRestorePurchaseButtonClicked();

    // Callbacks of the purchasing layer.
    void OnInitializeFailed(platform::InitializationFailureReason error, const std::string& message) override;
    platform::PurchaseProcessingResult ProcessPurchase(const platform::PurchaseEvent& purchaseEvent) override;
    void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason failureReason) override;
    void OnInitialized(platform::StoreController& controller, platform::ExtensionProvider& extensions) override;
    void OnInitializeFailed(platform::InitializationFailureReason error) override;

    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Task<> InitializePurchasingAsync();
    engine::Task<> UpdateWalletInternal(platform::Product product);
    void SetFailed();

    static inline engine::Ref<IAPManager> s_instance;
    static inline const std::map<std::string, std::string> _metadata{{"source", "in_app_purchase"}};

    std::shared_ptr<IAPCatalogItems> iapCatalogItems;
    platform::StoreController* _storeController = nullptr;
    platform::ExtensionProvider* _storeExtensionProvider = nullptr;
    InitializationState _initializationState = InitializationState::NotInitialized;
    UpdateWalletGetter _updateWalletGetter;
    // Which InitAsync call stored the getter last, so the latest call's getter wins.
    int _initCalls = 0;
    // Lends the purchasing layer a handle that expires with this manager.
    std::shared_ptr<char> _listenerLifetime = std::make_shared<char>();
};
