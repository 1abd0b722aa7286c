// Set-up of the purchase manager: once, twice, failing both ways, without a manager, a second
// manager, and restores.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/MemorySettingsStore.h"
#include "tests/store/StoreTestSupport.h"

namespace {

using State = IAPManager::InitializationState;
using platform::PurchasingService;
using storetest::Id;

// These tests follow the purchase manager through its states, from not initialised through
// initialising to initialised or failed. InitAsync only starts the set-up; the outcome arrives in
// later frames through events, so the tests attach handlers first, run the loop until something
// arrives and then compare state, controller and log. Counts kept by the simulated services show
// whether the set-up ran once, twice or not at all. Restores are tested on both kinds of device,
// since they behave differently there.
class IAPManagerInitTest : public storetest::StoreTest {};

TEST_F(IAPManagerInitTest, FirstCallStartsTheSetUpWhoseOutcomeComesLater) {
    // The price has to be in the store before set-up, which is when the product data is fetched.
    PurchasingService::SetProduct(Id("pack1"), "EUR", *platform::DecimalPrice::Parse("1.99"));
    // Keeping the pointers lets the test check both how often the event came and that it handed
    // over the manager's own controller.
    std::vector<platform::StoreController*> initialized;
    IAPManager::IAPSystemInitialized.Add([&](platform::StoreController& c) { initialized.push_back(&c); });
    engine::LogCapture log;

    EXPECT_EQ(IAPManager::IAPInitializationState(), State::NotInitialized);
    engine::Task<> init = IAPManager::InitAsync(storetest::WalletUpdated);
    EXPECT_EQ(IAPManager::IAPInitializationState(), State::Initializing);
    // This waits for the task alone. The checks that follow show the state still at Initializing,
    // so a caller must not take a completed task to mean that the store is ready.
    ASSERT_TRUE(engine::Loop::RunUntil([&] { return init.IsCompleted(); }, 1));
    EXPECT_FALSE(init.IsFaulted());
    EXPECT_EQ(platform::OnlineServices::InitializeCount(), 1);

    // Every catalog product registered, in catalog order, with its type.
    const auto configured = PurchasingService::ConfiguredProducts();
    const auto expected = storetest::StandardProducts();
    // Stops the test on a size mismatch, since the loop below indexes both lists together.
    ASSERT_EQ(configured.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(configured[i].id, expected[i].id);
        EXPECT_EQ(configured[i].type, expected[i].type);
    }
    // Completed once started, not once finished.
    EXPECT_EQ(IAPManager::IAPInitializationState(), State::Initializing);
    // There is no controller to use until the initialised event has come.
    EXPECT_EQ(IAPManager::StoreController(), nullptr);
    EXPECT_TRUE(initialized.empty());

    ASSERT_TRUE(engine::Loop::RunUntil([&] { return !initialized.empty(); }, 1));
    EXPECT_EQ(IAPManager::IAPInitializationState(), State::Initialized);
    ASSERT_EQ(initialized.size(), 1u);
    EXPECT_EQ(initialized[0], IAPManager::StoreController());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "OnInitialized"));

    // Localized prices: the listed one, and the stand-in's default for the rest.
    const platform::Product* pack1 = IAPManager::StoreController()->Products().WithID(Id("pack1"));
    ASSERT_NE(pack1, nullptr);
    EXPECT_EQ(pack1->Metadata.IsoCurrencyCode, "EUR");
    EXPECT_EQ(pack1->Metadata.LocalizedPrice.ToString(), "1.99");
    const platform::Product* vip = IAPManager::StoreController()->Products().WithID(Id("vip"));
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->Definition.Type, platform::ProductType::Subscription);
    EXPECT_EQ(vip->Metadata.IsoCurrencyCode, "USD");
    EXPECT_EQ(vip->Metadata.LocalizedPrice.ToString(), "0.99");
}

TEST_F(IAPManagerInitTest, LaterCallsDoNotInitialiseAgain) {
    // The three calls meet the manager in three states: before set-up, during it and after it.
    // Each returns a task that completes without fault, but only the first does any work.
    engine::Task<> first = IAPManager::InitAsync(storetest::WalletUpdated);
    engine::Task<> whileStarting = IAPManager::InitAsync(storetest::WalletUpdated);
    InitStore();
    engine::Task<> afterwards = IAPManager::InitAsync(storetest::WalletUpdated);
    // Leaves time for a mistaken second set-up to show in the counts below.
    Frames(30);
    for (const engine::Task<>* t : {&first, &whileStarting, &afterwards}) {
        EXPECT_TRUE(t->IsCompleted());
        EXPECT_FALSE(t->IsFaulted());
    }
    EXPECT_EQ(PurchasingService::InitializeCount(), 1);
    EXPECT_EQ(platform::OnlineServices::InitializeCount(), 1);
    EXPECT_EQ(IAPManager::IAPInitializationState(), State::Initialized);
}

// A failed initialisation ends in Failed and announces it, whichever way the layer reports
// it, so buttons waiting on it stop waiting.
TEST_F(IAPManagerInitTest, FailureEitherWayEndsFailed) {
    // One way a set-up can fail, with the level and text it must be logged under. Of the two
    // cases, the one carrying a message is logged as information and the one without as an error.
    struct Case {
        platform::InitializationFailure failure;
        engine::LogLevel level;
        std::string logged;
    };
    const Case cases[] = {
        {{platform::InitializationFailureReason::PurchasingUnavailable, "billing is off"},
         engine::LogLevel::Info,
         "IAPManager::OnInitializeFailed: error: PurchasingUnavailable \n message: billing is off"},
        {{platform::InitializationFailureReason::NoProductsAvailable, std::nullopt},
         engine::LogLevel::Error,
         "OnInitializeFailed() --> NoProductsAvailable"},
    };
    for (const Case& c : cases) {
        // Each case needs a manager that has not been set up yet. The failure is then put in place
        // after the restart and before InitAsync.
        Restart();
        PurchasingService::SetInitializationFailure(c.failure);
        int failed = 0, initialized = 0;
        IAPManager::IAPSystemInitializationFailed.Add([&] { ++failed; });
        IAPManager::IAPSystemInitialized.Add([&](platform::StoreController&) { ++initialized; });
        engine::LogCapture log;
        // The returned task is dropped on purpose, as the failure is announced through the event.
        IAPManager::InitAsync(storetest::WalletUpdated);
        ASSERT_TRUE(engine::Loop::RunUntil([&] { return failed > 0; }, 5)) << c.logged;
        EXPECT_EQ(IAPManager::IAPInitializationState(), State::Failed);
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(initialized, 0);
        EXPECT_EQ(IAPManager::StoreController(), nullptr);
        EXPECT_TRUE(log.Contains(c.level, c.logged)) << c.logged;

        // After a failure there is no controller to restore with, so the call must only log and
        // return.
        manager->RestorePurchases();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "RestorePurchases() --> IAP System is not initialized yet!"));
        // The handlers refer to counters local to this pass of the loop. Left attached, they would
        // be called in the next pass with those variables gone.
        IAPManager::IAPSystemInitializationFailed.Clear();
        IAPManager::IAPSystemInitialized.Clear();
    }
}

TEST_F(IAPManagerInitTest, OnlineServicesFailureIsIgnoredSilently) {
    platform::OnlineServices::SetInitializeFails(true);
    engine::LogCapture log;
    InitStore();
    EXPECT_FALSE(platform::OnlineServices::IsInitialized());
    // Silent here means no error and no exception entry; lower levels are not checked.
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Exception), 0);
}

TEST_F(IAPManagerInitTest, WithoutAManagerTheTaskFaults) {
    // The old runtime is destroyed before the new one is built. A plain assignment would construct
    // the new one first, and for a moment both would exist.
    runtime.reset();
    runtime = std::make_unique<engine::Runtime>();
    LoadScene("Empty", [](engine::Scene& scene) { scene.CreateObject("Nothing"); });
    EXPECT_EQ(IAPManager::IAPInitializationState(), State::NotInitialized);
    EXPECT_EQ(IAPManager::StoreController(), nullptr);
    engine::LogCapture log;
    engine::Task<> init = IAPManager::InitAsync(storetest::WalletUpdated);
    // The fault is there at once, without a frame being run, and asking for the result throws it.
    EXPECT_TRUE(init.IsFaulted());
    EXPECT_THROW(init.Result(), std::runtime_error);
    EXPECT_EQ(PurchasingService::InitializeCount(), 0);
}

TEST_F(IAPManagerInitTest, SecondManagerRemovesItselfAndTheFirstStays) {
    InitStore();
    engine::GameObject* copy = nullptr;
    LoadScene("Later", [&](engine::Scene& scene) {
        copy = scene.CreateObject("IAP again");
        copy->AddComponent<IAPManager>();
    });
    // A reference that can tell when its object has gone; the plain pointer could not be checked
    // after the removal.
    engine::Ref<engine::GameObject> copyRef(copy);
    // One frame lets the removal take effect. The first manager has also outlived the change of
    // scene.
    Frames(1);
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(IAPManager::IAPInitializationState(), State::Initialized);
    ASSERT_NE(IAPManager::StoreController(), nullptr);
    engine::Task<> again = IAPManager::InitAsync(storetest::WalletUpdated);
    // The surviving manager is already set up, so the task is complete on return and the store is
    // not initialised again.
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(PurchasingService::InitializeCount(), 1);
}

TEST_F(IAPManagerInitTest, RestoreOnAndroidDoesNothing) {
    InitStore();
    int completed = 0;
    IAPManager::RestorePurchaseCheckCompleted.Add([&](bool) { ++completed; });
    engine::LogCapture log;
    IAPButtonHandler::RestorePurchaseButtonTapped.Invoke();
    Frames(60);
    // No platform is chosen in this test, and the tap must leave no trace: no log entry at any
    // level and no result announced.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(completed, 0);
}

// On Apple's platforms a restore hands owned products over again: after a reinstall (fresh
// saved state) they are granted anew; the restore's result is announced.
TEST_F(IAPManagerInitTest, RestoreOnApplePlatformsGrantsOwnedProductsToAFreshInstall) {
    PurchasingService::SetDevicePlatform(platform::DevicePlatform::IPhone);
    InitStore();
    Buy("vip");
    Buy("pack1");
    EXPECT_TRUE(PlayerPrefsManager::IsVIP());

    // An empty settings store stands for the reinstall: balances, VIP state and the record of
    // granted transactions are gone, while the simulated store still knows what is owned. It is
    // made current before the restart so that the new session starts from it.
    store = std::make_shared<platform::MemorySettingsStore>();
    platform::SettingsStore::SetCurrent(store);
    Restart();
    // Chosen again for the new session, before its set-up.
    PurchasingService::SetDevicePlatform(platform::DevicePlatform::IPhone);
    InitStore();
    std::vector<bool> results;
    IAPManager::RestorePurchaseCheckCompleted.Add([&](bool r) { results.push_back(r); });
    engine::LogCapture log;
    IAPButtonHandler::RestorePurchaseButtonTapped.Invoke();
    ASSERT_TRUE(engine::Loop::RunUntil([&] { return !results.empty(); }, 5));
    // The result may be announced before the grants have landed, so two more frames are run.
    Frames(2);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "RestorePurchases() --> RestorePurchases started..."));
    EXPECT_TRUE(PlayerPrefsManager::IsVIP());
    // 50 to start with plus 100 from the VIP product; pack1 would have added more.
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 150) << "the VIP's bulbs; the consumed pack is not restored";

    // A second restore finds the transaction already granted.
    PurchasingService::SetRestoreResult(false);
    IAPButtonHandler::RestorePurchaseButtonTapped.Invoke();
    ASSERT_TRUE(engine::Loop::RunUntil([&] { return results.size() == 2; }, 5));
    EXPECT_FALSE(results[1]);
    PurchasingService::SetRestoreResult(true);
    IAPButtonHandler::RestorePurchaseButtonTapped.Invoke();
    ASSERT_TRUE(engine::Loop::RunUntil([&] { return results.size() == 3; }, 5));
    Frames(2);
    // Still 150 and not 250, because the saved record of the transaction blocks a second grant.
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 150);
}

}  // namespace
