// What each product grants, in which order the values are saved and announced, and which
// analytics events follow, bought end to end through the simulated store.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/sdk/RemoteConfigService.h"
#include "tests/store/StoreTestSupport.h"

namespace {

using storetest::Id;

// Each test buys a product through the simulated store and checks the whole chain behind it:
// values are saved and announced one by one, the transaction is recorded and confirmed, and two
// analytics events follow. Handlers attached in the set-up take a snapshot at every announcement,
// which is how the order can be checked after the purchase is over. A table runs the same check
// for the known products, and the remaining tests cover odd amounts, repeated effects and ids that
// the table or the catalog does not know.
class PurchaseGrantTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Each grant notes the value as saved when its event comes, the saves made so far, and
        // whether the store still holds the purchase unconfirmed.
        auto note = [this](std::string what) {
            granted.push_back(what);
            savesAtGrant.push_back(store->SaveCount());
            pendingAtGrant.push_back(platform::PurchasingService::PendingPurchases().size() == 1);
            analyticsAtGrant.push_back(platform::AnalyticsRecorder::AnalyticsEvents().size());
        };
        // Each handler captures by value and so holds its own copy of note, which is a local of
        // this method and is gone by the time the events come.
        PlayerPrefsManager::CoinAddedEvent.Add([=] { note("bulbs " + std::to_string(PlayerPrefsManager::CoinCount())); });
        PlayerPrefsManager::GemAddedEvent.Add([=] { note("gems " + std::to_string(PlayerPrefsManager::GemCount())); });
        PlayerPrefsManager::AdsRemovedEvent.Add([=] { note(std::string("ads ") + (PlayerPrefsManager::IsAdsRemoved() ? "1" : "0")); });
        PlayerPrefsManager::VIPSubscribedEvent.Add([=] { note(std::string("vip ") + (PlayerPrefsManager::IsVIP() ? "1" : "0")); });
    }

    // Buys and checks the whole sequence for `suffix`.
    void ExpectPurchaseGrants(const std::string& suffix, const std::vector<std::string>& expected) {
        // The checks below compare totals, not differences, so the notes and the analytics record
        // must be empty on entry. That limits a test to one call of this helper.
        InitStore();
        // Taken after the store is up, so that saves made during set-up are not counted.
        const int savesBefore = store->SaveCount();
        Buy(suffix);
        EXPECT_EQ(granted, expected) << suffix;
        for (std::size_t i = 0; i < granted.size(); ++i) {
            // For pack10 the three events must come at 1, 2 and 3 saves past the start, so each
            // value is saved before its own event and before the next value is touched.
            EXPECT_EQ(savesAtGrant[i], savesBefore + static_cast<int>(i) + 1) << suffix << ": one save per effect";
            EXPECT_TRUE(pendingAtGrant[i]) << suffix << ": granted before it is confirmed";
            EXPECT_EQ(analyticsAtGrant[i], 0u) << suffix << ": analytics follow the grants";
        }
        // The grants, then the granted transaction's record.
        EXPECT_EQ(store->SaveCount(), savesBefore + static_cast<int>(expected.size()) + 1) << suffix;
        EXPECT_TRUE(platform::PurchasingService::PendingPurchases().empty()) << suffix;

        const auto events = platform::AnalyticsRecorder::AnalyticsEvents();
        ASSERT_EQ(events.size(), 2u) << suffix;
        // The first event carries the product in its name and has no parameters; the second has a
        // fixed name and carries the product as its package parameter.
        EXPECT_EQ(events[0].name, "c_IAP_" + suffix);
        EXPECT_TRUE(events[0].params.empty());
        EXPECT_EQ(events[1].name, "c_iap");
        ASSERT_EQ(events[1].params.size(), 1u);
        EXPECT_TRUE(events[1].HasParameter("package", suffix));
    }

    // The four lists grow together, so the same index in each describes the same grant. Clear them
    // together or not at all.
    std::vector<std::string> granted;
    std::vector<int> savesAtGrant;
    std::vector<bool> pendingAtGrant;
    std::vector<std::size_t> analyticsAtGrant;
};

// Remote amounts distinct from every coded default, so the table shows which key each reads.
const std::map<std::string, std::string> REMOTE_AMOUNTS = {
    {"shop_pack1_bulb_amount_android", "11"},    {"shop_pack2_bulb_amount_android", "12"},
    {"shop_pack3_bulb_amount_android", "13"},    {"shop_pack4_bulb_amount_android", "14"},
    {"shop_starter_bulb_amount_android", "21"},  {"shop_starter_gem_amount_android", "22"},
    {"shop_zerb_bulb_amount_android", "31"},     {"shop_zerb_gem_amount_android", "32"},
    {"shop_supreme_bulb_amount_android", "41"},  {"shop_supreme_gem_amount_android", "42"},
    {"shop_genius_bulb_amount_android", "51"},   {"shop_genius_gem_amount_android", "52"},
    {"shop_pack21_gem_amount_android", "61"},    {"shop_pack22_gem_amount_android", "62"},
    {"shop_pack23_gem_amount_android", "63"},
    // Never read: the store reads the Android keys only, and pack 5 has no key.
    {"shop_pack1_bulb_amount_ios", "999"},       {"shop_pack5_bulb_amount_android", "999"},
};

// A product and the announcements it must cause, in order, each with the value saved at that
// moment.
struct GrantCase {
    const char* suffix;
    std::vector<std::string> effects;  // balances start at 50 bulbs and 50 gems
};

// The test framework picks this up to name the case in its messages; otherwise it would print the
// struct as raw bytes.
void PrintTo(const GrantCase& c, std::ostream* os) { *os << c.suffix; }

// Each number is the starting 50 plus the amount granted: pack1 gives 50 + 11 = 61, and pack10
// gives 50 + 21 = 71 bulbs and 50 + 22 = 72 gems. Pack5 shows 550, its coded 500, because the 999
// under its key is not read. The vip row adds fixed amounts, 100 bulbs and 2 gems. The order
// within a row counts, as the lists are compared item by item.
const GrantCase GRANT_TABLE[] = {
    {"pack1", {"bulbs 61"}},
    {"pack2", {"bulbs 62"}},
    {"pack3", {"bulbs 63"}},
    {"pack4", {"bulbs 64"}},
    {"pack5", {"bulbs 550"}},
    {"pack10", {"bulbs 71", "gems 72", "ads 1"}},
    {"pack11", {"bulbs 81", "gems 82"}},
    {"pack12", {"bulbs 91", "gems 92", "ads 1"}},
    {"pack13", {"bulbs 101", "gems 102"}},
    {"pack21", {"gems 111"}},
    {"pack22", {"gems 112"}},
    {"pack23", {"gems 113"}},
    {"vip", {"vip 1", "ads 1", "bulbs 150", "gems 52"}},
    {"removeads", {"ads 1"}},
    {"removeadsoffer", {"ads 1"}},
    {"removeadsdiscountoffer", {"ads 1", "bulbs 150"}},
};

class GrantTableTest : public PurchaseGrantTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(GrantTableTest, GrantsInOrderThenReports) {
    // The amounts are in place before the helper sets up the store and buys.
    for (const auto& [key, value] : REMOTE_AMOUNTS) platform::RemoteConfigService::SetRemoteValue(key, value);
    ExpectPurchaseGrants(GetParam().suffix, GetParam().effects);
}

// The suffix becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryProduct, GrantTableTest, ::testing::ValuesIn(GRANT_TABLE),
                         [](const auto& info) { return std::string(info.param.suffix); });

TEST_F(PurchaseGrantTest, CodedDefaultsWithoutRemoteValues) {
    // A value that is not a number falls back to the coded default, just like a missing one: 50 +
    // 500 = 550 gems. The bulbs, with no remote value, come to 50 + 2000.
    platform::RemoteConfigService::SetRemoteValue("shop_supreme_gem_amount_android", "many");
    ExpectPurchaseGrants("pack12", {"bulbs 2050", "gems 550", "ads 1"});
}

TEST_F(PurchaseGrantTest, RemoteAmountNotAboveZeroGrantsNothingForItsPart) {
    platform::RemoteConfigService::SetRemoteValue("shop_starter_bulb_amount_android", "0");
    platform::RemoteConfigService::SetRemoteValue("shop_starter_gem_amount_android", "-5");
    // A part of zero or below is skipped altogether, without a save or an event, so removing the
    // ads is the only effect and two saves are made in total.
    ExpectPurchaseGrants("pack10", {"ads 1"});
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 50);
    EXPECT_EQ(PlayerPrefsManager::GemCount(), 50);
}

TEST_F(PurchaseGrantTest, RemovingAdsAgainSavesAndAnnouncesAgain) {
    PlayerPrefsManager::RemoveAds();
    // The direct call above has been noted too. Clearing the lists leaves only what the purchase
    // causes, which must be saved and announced although the ads are already gone.
    granted.clear();
    savesAtGrant.clear();
    pendingAtGrant.clear();
    analyticsAtGrant.clear();
    ExpectPurchaseGrants("removeads", {"ads 1"});
}

// Ids outside the table: a catalog product the table does not know (also by case, and one
// without a "." at all) grants nothing, is still reported and is confirmed.
TEST_F(PurchaseGrantTest, UnknownIdsGrantNothingAndAreStillReported) {
    Restart({{Id("pack99"), platform::ProductType::Consumable},
             {Id("PACK1"), platform::ProductType::Consumable},
             {"nodots", platform::ProductType::Consumable}});
    InitStore();
    // Each id is paired with the name expected in the reports: the part after the last dot, or the
    // whole id when there is none. PACK1 grants nothing because ids are matched by exact case.
    for (const auto& [id, suffix] : std::vector<std::pair<std::string, std::string>>{
             {Id("pack99"), "pack99"}, {Id("PACK1"), "PACK1"}, {"nodots", "nodots"}}) {
        // Counts build up over the three purchases, so each pass compares with its own starting
        // values.
        const int saves = store->SaveCount();
        const std::size_t before = platform::AnalyticsRecorder::AnalyticsEvents().size();
        const int confirmed = platform::PurchasingService::ConfirmationCount();
        IAPManager::StoreController()->InitiatePurchase(id);
        // Confirmation is the sign that a purchase is finished, even when it granted nothing.
        ASSERT_TRUE(engine::Loop::RunUntil(
            [&] { return platform::PurchasingService::ConfirmationCount() > confirmed; }, 5));
        EXPECT_TRUE(granted.empty()) << id;
        EXPECT_EQ(store->SaveCount(), saves + 1) << id << ": only the transaction's record";
        const auto events = platform::AnalyticsRecorder::AnalyticsEvents();
        ASSERT_EQ(events.size(), before + 2) << id;
        EXPECT_EQ(events[before].name, "c_IAP_" + suffix);
        EXPECT_EQ(events[before + 1].name, "c_iap");
        EXPECT_TRUE(events[before + 1].HasParameter("package", suffix)) << id;
    }
    EXPECT_EQ(PlayerPrefsManager::CoinCount(), 50);
}

// A purchase of a product the catalog lacks is logged and left pending: never confirmed,
// announced or reported.
TEST_F(PurchaseGrantTest, ProductMissingFromTheCatalogStaysPending) {
    InitStore();
    engine::LogCapture log;
    int announced = 0;
    IAPManager::PurchaseConfirmed.Add([&](const platform::Product&) { ++announced; });
    // This product never went through the store; it is handed straight to the manager, which has
    // no catalog entry for it.
    platform::Product stray;
    stray.Definition = {Id("pack77"), platform::ProductType::Consumable};
    stray.TransactionID = "T-stray";
    EXPECT_EQ(manager->ProcessPurchase({stray}), platform::PurchaseProcessingResult::Pending);
    // A few frames give any delayed confirmation or report the chance to appear before the checks
    // that there is none.
    Frames(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UpdateWalletInternal() --> Catalog Item doesn't exist!"));
    EXPECT_EQ(announced, 0);
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(platform::PurchasingService::ConfirmationCount(), 0);
    EXPECT_TRUE(platform::AnalyticsRecorder::AnalyticsEvents().empty());
}

}  // namespace
