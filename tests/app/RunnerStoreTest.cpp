// The play-script store switches reach the simulated store: pending purchases wait, failed ones
// are announced as failed, approved ones are granted.
#include <gtest/gtest.h>

#include <sstream>

#include "app/script/Runner.h"
#include "app/script/Script.h"
#include "tests/store/StoreTestSupport.h"

namespace {

using platform::PurchasingService;
using storetest::Id;

class RunnerStoreTest : public storetest::StoreTest {
protected:
    // Returns the script's exit status, 0 when it ran without a failure; both output streams are
    // local and dropped.
    int Run(const std::string& script) {
        std::ostringstream out, err;
        return playscript::RunScript(playscript::Parse(script), out, err);
    }
};

TEST_F(RunnerStoreTest, PendingFailAndApprove) {
    InitStore();
    ASSERT_EQ(Run("store pending\n"), 0);
    IAPManager::StoreController()->InitiatePurchase(Id("pack1"));
    Frames(60);
    // After 60 frames the request is still waiting, so the test fails it by hand before switching
    // the store's mode.
    EXPECT_EQ(PurchasingService::RequestedPurchases(), std::vector<std::string>{Id("pack1")});
    ASSERT_TRUE(PurchasingService::FailPurchase(platform::PurchaseFailureReason::UserCancelled));
    Frames(2);

    int failed = 0;
    // Subscribing only now keeps the hand-made failure above out of the count.
    IAPManager::PurchaseFailed.Add([&](const platform::Product&, platform::PurchaseFailureReason) { ++failed; });
    ASSERT_EQ(Run("store fail\n"), 0);
    IAPManager::StoreController()->InitiatePurchase(Id("pack1"));
    ASSERT_TRUE(engine::Loop::RunUntil([&] { return failed == 1; }, 5));
    // A failed purchase leaves the starting 50 coins untouched.
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 50);

    ASSERT_EQ(Run("store approve\n"), 0);
    Buy("pack1");
    Frames(2);
    // The approved pack adds 250 to the 50 coins, and the failure count stays at 1.
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 300);
    EXPECT_EQ(failed, 1);
}

}  // namespace
