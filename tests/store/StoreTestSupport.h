#pragma once
// A start-up scene with the purchase manager and the grant listener over the full catalog, a
// data directory and an in-memory settings store of the test's own (both survive Restart,
// which ends the engine run as a crash would and starts a new one), and no listeners left on
// the static events afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Fields.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Paths.h"
#include "platform/sdk/PurchasingService.h"
#include "state/PlayerPrefsManager.h"
#include "store/IAPButtonHandler.h"
#include "store/IAPManager.h"
#include "store/TavioIAPListener.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace storetest {

inline const bool PASS_PHRASE_SET = [] {
    ::setenv("ZERBIN_STORAGE_KEY", "test-pass-phrase-0123456", 0);
    return true;
}();

inline std::string Id(const std::string& suffix) { return "com.doreduvuraz.zerbin4." + suffix; }

// Every product the game sells.
inline std::vector<platform::ProductCatalogItem> StandardProducts() {
    using T = platform::ProductType;
    std::vector<platform::ProductCatalogItem> items;
    for (const char* s : {"pack1", "pack2", "pack3", "pack4", "pack5", "pack10", "pack11", "pack12", "pack13",
                          "pack21", "pack22", "pack23"})
        items.push_back({Id(s), T::Consumable});
    items.push_back({Id("vip"), T::Subscription});
    for (const char* s : {"removeads", "removeadsoffer", "removeadsdiscountoffer"})
        items.push_back({Id(s), T::NonConsumable});
    return items;
}

inline std::shared_ptr<IAPCatalogItems> MakeCatalog(const std::vector<platform::ProductCatalogItem>& items) {
    std::vector<std::shared_ptr<IAPCatalogItemInfo>> infos;
    for (const auto& item : items) infos.push_back(std::make_shared<IAPCatalogItemInfo>(item));
    return std::make_shared<IAPCatalogItems>(std::move(infos));
}

inline void SetCatalog(IAPManager& manager, std::shared_ptr<IAPCatalogItems> catalog) {
    engine::FoundField field = engine::FindField(manager, "iapCatalogItems");
    ASSERT_TRUE(field);
    *static_cast<std::shared_ptr<IAPCatalogItems>*>(field.field) = std::move(catalog);
}

inline engine::Task<bool> WalletUpdated(std::shared_ptr<IAPCatalogItemInfo>, const platform::Product&) {
    co_return true;
}

class StoreTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::SetDataDirectory(dataDir.Path());
        platform::SettingsStore::SetCurrent(store);
        StartScene();
    }

    void TearDown() override {
        EngineTest::TearDown();
        for (auto* e : {&PlayerPrefsManager::CoinAddedEvent, &PlayerPrefsManager::CoinRemovedEvent,
                        &PlayerPrefsManager::GemAddedEvent, &PlayerPrefsManager::GemRemovedEvent,
                        &PlayerPrefsManager::AdsRemovedEvent, &PlayerPrefsManager::VIPSubscribedEvent,
                        &IAPManager::IAPSystemInitializationFailed, &IAPButtonHandler::RestorePurchaseButtonTapped})
            e->Clear();
        IAPManager::IAPSystemInitialized.Clear();
        IAPManager::PurchaseConfirmed.Clear();
        IAPManager::PurchaseFailed.Clear();
        IAPManager::WalletUpdateFailed.Clear();
        IAPManager::RestorePurchaseCheckCompleted.Clear();
        platform::SettingsStore::SetCurrent(nullptr);
        platform::SetDataDirectory("");
    }

    // The start-up scene: the manager (with `catalog`, the full one by default) and the
    // grant listener on one object.
    void StartScene(std::vector<platform::ProductCatalogItem> items = StandardProducts()) {
        LoadScene("StoreStart", [this, items](engine::Scene& scene) {
            engine::GameObject* o = scene.CreateObject("IAP");
            manager = o->AddComponent<IAPManager>();
            SetCatalog(*manager, MakeCatalog(items));
            listener = o->AddComponent<TavioIAPListener>();
        });
    }

    // Ends this engine run where it stands (no quit callbacks; pending work is dropped), then
    // starts the game again with the same saved state and data directory.
    void Restart(std::vector<platform::ProductCatalogItem> items = StandardProducts()) {
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>();
        StartScene(std::move(items));
    }

    // Runs the set-up through to an initialised purchasing layer.
    void InitStore() {
        engine::Task<> init = IAPManager::InitAsync(WalletUpdated);
        ASSERT_TRUE(engine::Loop::RunUntil(
            [] { return IAPManager::IAPInitializationState() == IAPManager::InitializationState::Initialized; }, 5));
        ASSERT_TRUE(init.IsCompleted());
        ASSERT_FALSE(init.IsFaulted());
    }

    // Buys `suffix` through the store and waits until the store has the confirmation.
    void Buy(const std::string& suffix) {
        const int confirmed = platform::PurchasingService::ConfirmationCount();
        IAPManager::StoreController()->InitiatePurchase(Id(suffix));
        ASSERT_TRUE(engine::Loop::RunUntil(
            [&] { return platform::PurchasingService::ConfirmationCount() > confirmed; }, 5))
            << suffix;
    }

    testsupport::TempDir dataDir;
    std::shared_ptr<platform::MemorySettingsStore> store = std::make_shared<platform::MemorySettingsStore>();
    IAPManager* manager = nullptr;
    TavioIAPListener* listener = nullptr;
};

}  // namespace storetest
