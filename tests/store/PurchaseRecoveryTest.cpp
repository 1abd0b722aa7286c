// Purchases across interruptions: confirmed only after the grant, kept by the store until
// then (also across a restart), and granted once however often the store hands them over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "foundation/storage/PlayerPrefsExtensions.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "store/IAPGrantedTransactions.h"
#include "tests/store/StoreTestSupport.h"

namespace {

using platform::PurchasingService;
using storetest::Id;

class PurchaseRecoveryTest : public storetest::StoreTest {
protected:
    // The path lies in dataDir, which Restart leaves in place, so it names the same file before
    // and after a simulated crash.
    std::string JournalPath() const { return dataDir.File(platform::PurchasingJournal::FILE_NAME); }
    // Reads the file afresh on each call, so a check sees what is on disk at that moment and not a
    // cached copy. A missing or empty file gives empty text, which the parser rejects with an
    // exception, and that fails the test.
    nlohmann::json Journal() const {
        std::ifstream in(JournalPath());
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str());
    }
};

TEST_F(PurchaseRecoveryTest, ConfirmedAndAnnouncedOneTurnAfterTheStoreHandsItOver) {
    InitStore();
    // With automatic approval off, the purchase stops at the request, and the test decides when
    // the store hands it over. That separates the hand-over from the frame in which the grant
    // happens.
    PurchasingService::SetAutoApprove(false);
    std::vector<std::string> announced;
    // The lambda refers to a local of this test. StoreTest::TearDown clears the event, so the
    // listener is not carried into the next test.
    IAPManager::PurchaseConfirmed.Add([&](const platform::Product& p) { announced.push_back(p.Definition.Id); });
    IAPManager::StoreController()->InitiatePurchase(Id("pack1"));
    EXPECT_EQ(PurchasingService::RequestedPurchases(), std::vector<std::string>{Id("pack1")});
    engine::LogCapture log;
    ASSERT_TRUE(PurchasingService::ApprovePurchase());

    // Answered pending; nothing granted within the layer's call.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "purchasedProduct: " + Id("pack1")));
    // An ASSERT, because a wrong count makes the later checks on the pending entry meaningless.
    ASSERT_EQ(PurchasingService::PendingPurchases().size(), 1u);
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 50);
    // The store keeps it on disk until confirmed.
    ASSERT_EQ(Journal()["pending"].size(), 1u);
    EXPECT_EQ(Journal()["pending"][0]["product"], Id("pack1"));
    // A leftover temporary file beside the journal would mean that a write had not been carried
    // through to the final name.
    EXPECT_FALSE(std::filesystem::exists(JournalPath() + ".tmp"));

    // One frame is enough for the grant, the announcement and the confirmation. The balance goes
    // from 50 to 300, so pack1 is worth 250 coins, and the journal entry goes once the store has
    // its confirmation.
    Frames(1);
    EXPECT_EQ(announced, std::vector<std::string>{Id("pack1")});
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 300);
    EXPECT_TRUE(PurchasingService::PendingPurchases().empty());
    EXPECT_EQ(PurchasingService::ConfirmationCount(), 1);
    EXPECT_TRUE(Journal()["pending"].empty());
}

TEST_F(PurchaseRecoveryTest, FailedPurchaseIsAnnouncedAndGrantsNothing) {
    InitStore();
    PurchasingService::SetPurchaseFailure(platform::PurchaseFailureReason::UserCancelled);
    // Collects every announcement instead of setting a flag, so a failure reported twice shows up
    // in the size check.
    std::vector<std::pair<std::string, platform::PurchaseFailureReason>> failed;
    IAPManager::PurchaseFailed.Add(
        [&](const platform::Product& p, platform::PurchaseFailureReason r) { failed.emplace_back(p.Definition.Id, r); });
    engine::LogCapture log;
    IAPManager::StoreController()->InitiatePurchase(Id("pack4"));
    ASSERT_TRUE(engine::Loop::RunUntil([&] { return !failed.empty(); }, 5));
    // The wait above ends at the first announcement. Two further frames give a repeated one, or a
    // wrong grant, time to appear before the counts are checked.
    Frames(2);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].first, Id("pack4"));
    EXPECT_EQ(failed[0].second, platform::PurchaseFailureReason::UserCancelled);
    // A cancelled purchase is an ordinary outcome here: it leaves no log entry at any level, no
    // analytics event and no pending purchase.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 50);
    EXPECT_TRUE(PurchasingService::PendingPurchases().empty());
    EXPECT_TRUE(platform::AnalyticsRecorder::AnalyticsEvents().empty());
    EXPECT_EQ(IAPManager::IAPInitializationState(), IAPManager::InitializationState::Initialized);
}

// The run ends after the store handed the purchase over and before the game granted it: at
// the next start the store hands it over again and it is granted once.
TEST_F(PurchaseRecoveryTest, CrashBeforeTheGrantGrantsAtTheNextStart) {
    InitStore();
    PurchasingService::SetAutoApprove(false);
    IAPManager::StoreController()->InitiatePurchase(Id("pack12"));
    ASSERT_TRUE(PurchasingService::ApprovePurchase());
    // No frame runs between the approval and this restart, so the grant, which waits for the next
    // turn, is dropped with the old runtime. The settings store and the journal survive.
    Restart();
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 50);

    InitStore();
    // This run makes no purchase of its own, so a confirmation can come only from the hand-over of
    // the purchase left in the journal.
    ASSERT_TRUE(engine::Loop::RunUntil([] { return PurchasingService::ConfirmationCount() == 1; }, 5));
    // Extra frames after the confirmation would expose a second grant. One grant of pack12 takes
    // the coins from 50 to 2050.
    Frames(5);
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 2050);
    EXPECT_EQ(PlayerPrefsManager::GemCount(), 550);
    EXPECT_TRUE(PlayerPrefsManager::IsAdsRemoved());
    EXPECT_TRUE(PurchasingService::PendingPurchases().empty());
    EXPECT_TRUE(Journal()["pending"].empty());
    EXPECT_EQ(platform::AnalyticsRecorder::AnalyticsEvents().size(), 2u);
}

// The run ends after the grant and before the confirmation reaches the store: the store hands
// the purchase over again, and it is confirmed without a second grant.
TEST_F(PurchaseRecoveryTest, CrashAfterTheGrantConfirmsWithoutASecondGrant) {
    InitStore();
    // The grant goes through but its confirmation does not arrive, so the purchase stays pending
    // although the player already has the goods.
    PurchasingService::SetConfirmationsLost(true);
    IAPManager::StoreController()->InitiatePurchase(Id("vip"));
    // The grant is recognised by the gem balance, because the confirmation is the very thing being
    // lost.
    ASSERT_TRUE(engine::Loop::RunUntil([] { return PlayerPrefsManager::GemCount() == 52; }, 5));
    Frames(2);
    ASSERT_EQ(PurchasingService::PendingPurchases().size(), 1u);
    // Kept for the end of the test, where the owned subscription must still carry this same
    // transaction id after the restart.
    const std::string transaction = PurchasingService::PendingPurchases()[0].TransactionId;
    EXPECT_TRUE(IAPGrantedTransactions::Contains(transaction));
    Restart();

    // The listener and the log capture are in place before InitStore, since the purchase may be
    // handed over again while it runs.
    int announced = 0;
    IAPManager::PurchaseConfirmed.Add([&](const platform::Product&) { ++announced; });
    engine::LogCapture log;
    InitStore();
    ASSERT_TRUE(engine::Loop::RunUntil([] { return PurchasingService::ConfirmationCount() == 1; }, 5));
    Frames(5);
    // A purchase that was granted before is confirmed to the store but not announced to the game
    // again. The balances below are those of the single grant in the first run.
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 150);
    EXPECT_EQ(PlayerPrefsManager::GemCount(), 52);
    EXPECT_TRUE(PurchasingService::PendingPurchases().empty());
    EXPECT_TRUE(platform::AnalyticsRecorder::AnalyticsEvents().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "was granted before"));
    // The subscription stays owned with the store, for restores.
    ASSERT_EQ(PurchasingService::OwnedProducts().size(), 1u);
    EXPECT_EQ(PurchasingService::OwnedProducts()[0].TransactionId, transaction);
}

TEST_F(PurchaseRecoveryTest, SameTransactionHandedOverAgainGrantsOnce) {
    InitStore();
    // No frame runs between these two deliveries, so the second arrives while the first still
    // waits for its grant. The third comes after the grant, when the transaction has already been
    // dealt with. Both repeats must add nothing: 50 + 500 = 550.
    ASSERT_TRUE(PurchasingService::DeliverPurchase(Id("pack2"), "T-twice"));
    ASSERT_TRUE(PurchasingService::DeliverPurchase(Id("pack2"), "T-twice"));  // before the first is granted
    Frames(3);
    ASSERT_TRUE(PurchasingService::DeliverPurchase(Id("pack2"), "T-twice"));  // long after
    Frames(3);
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 550);
    EXPECT_TRUE(PurchasingService::PendingPurchases().empty());
    // The same product under a new transaction id is a new purchase and adds another 500, giving
    // 1050. Repeats are told apart by transaction, not by product.
    ASSERT_TRUE(PurchasingService::DeliverPurchase(Id("pack2"), "T-another"));
    Frames(3);
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 1050);
}

// With nothing listening to grant it, a purchase is left pending rather than consumed; it is
// granted once something listens, at the next start.
TEST_F(PurchaseRecoveryTest, PurchaseWithNothingToGrantItStaysPending) {
    InitStore();
    listener->SetEnabled(false);
    engine::LogCapture log;
    IAPManager::StoreController()->InitiatePurchase(Id("pack3"));
    // Waits for the warning, as no confirmation is expected that could end the wait.
    ASSERT_TRUE(engine::Loop::RunUntil([&] { return log.Count(engine::LogLevel::Warning) > 0; }, 5));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "stays pending"));
    EXPECT_EQ(PurchasingService::PendingPurchases().size(), 1u);
    EXPECT_EQ(PurchasingService::ConfirmationCount(), 0);

    // Restart builds the start-up scene anew with a fresh listener, which is enabled, so the
    // purchase kept in the journal can now be granted: 50 + 1000 = 1050.
    Restart();
    InitStore();
    ASSERT_TRUE(engine::Loop::RunUntil([] { return PurchasingService::ConfirmationCount() == 1; }, 5));
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 1050);
}

TEST_F(PurchaseRecoveryTest, DamagedPurchaseRecordsAreSetAsideAndTheStoreStarts) {
    {
        // The inner scope closes the stream, so the broken text is fully on disk before InitStore
        // reads it.
        std::ofstream out(JournalPath());
        out << "{\"pending\": [ not json";
    }
    engine::LogCapture log;
    InitStore();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be read"));
    EXPECT_TRUE(std::filesystem::exists(JournalPath() + ".bad"));
    EXPECT_TRUE(PurchasingService::PendingPurchases().empty());
    // An ordinary purchase after the damage shows that the journal is usable again, not merely
    // that start-up got through.
    Buy("pack1");
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 300);
}

TEST_F(PurchaseRecoveryTest, DamagedGrantRecordDoesNotStopPurchases) {
    // Writes straight into the settings store under the stored form of the key, which puts raw
    // text where the grant record expects an envelope.
    store->SetString(Tavio::TavioLibs::Utils::PlayerPrefsExtensions::StoredKey(
                         IAPGrantedTransactions::KEY_GRANTEDTRANSACTIONS),
                     "not an envelope");
    InitStore();
    // The capture starts after InitStore, so the error looked for below has to come from the
    // purchase itself.
    engine::LogCapture log;
    Buy("pack21");
    EXPECT_EQ(PlayerPrefsManager::GemCount(), 150);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, IAPGrantedTransactions::KEY_GRANTEDTRANSACTIONS));
    // The unreadable record counts as empty, and the list starts over with just this purchase.
    EXPECT_EQ(IAPGrantedTransactions::All().size(), 1u);
}

}  // namespace
