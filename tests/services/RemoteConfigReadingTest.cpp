/*
 * Checks how the controller's getters turn stored text into integers, bools and strings, and when
 * they answer with a coded default instead. The tests put values straight into the service and
 * call the getters, with no start-up chain and no loop steps. Most of them are tables that pair a
 * getter and its key with a text and the expected answer. The service's state is shared by the
 * rows, so a table either resets it for each row or gives each row its own key.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "platform/sdk/RemoteConfigService.h"
#include "services/remoteconfig/FirebaseRemoteConfigController.h"
#include "tests/support/EngineFixture.h"

namespace {

using RC = FirebaseRemoteConfigController;
using platform::RemoteConfigService;

// The overloads bring the three value types to text, so that one table can hold them all.
std::string Text(int v) { return std::to_string(v); }
// Without this overload a bool would be promoted to int and print as 1 or 0.
std::string Text(bool v) { return v ? "true" : "false"; }
// The quotes make blanks and empty texts visible in a failure message. Pass a std::string here: a
// plain character pointer would convert to bool and pick the overload above.
std::string Text(const std::string& v) { return "\"" + v + "\""; }

// One stored text and one read. The value goes in under the key, read calls the getter, and the
// rendered result is compared with expected.
struct ReadCase {
    const char* what;
    const char* key;
    std::optional<std::string> value;  // nullopt: the service holds no value at all
    // Returns rendered text, so getters of different types fit the same signature.
    std::function<std::string()> read;
    std::string expected;
};

// The coded default is 20, so a 20 in the expected column means that the text was not accepted as
// a number. These readers stand before the table because its rows copy them during initialization.
const auto CAP = [] { return Text(RC::GetInterstitialCapInSeconds()); };
// The coded default is true, which separates two cases: an unknown word gives true, while a
// missing value gives false. Blanks are not trimmed for bools, so " yes" counts as an unknown
// word.
const auto ODEEO = [] { return Text(RC::GetOdeeoShow()); };
// The counterpart with a coded default of false, which shows that an unknown word yields the
// getter's own default and not a fixed true.
const auto WELCOME = [] { return Text(RC::GetShowWelcomeScreen()); };
// Texts come back as stored, with their blanks. A missing value reads as an empty text.
const auto TWITTER = [] { return Text(RC::GetTwitterID()); };
constexpr const char* CAP_KEY = "interstitial_cap_in_seconds_android";
constexpr const char* ODEEO_KEY = "odeeo_show_android";

// Integers are read as signed 64-bit numbers and then cut to their low 32 bits. 4294967297 is 2^32
// + 1 and leaves 1, 2147483648 is 2^31 and becomes -2147483648, and the 64-bit minimum has 32 zero
// bits at the bottom and gives 0. 9223372036854775808 is 2^63, one more than 64 bits can hold, so
// it is rejected and 20 answers.
const ReadCase READ_CASES[] = {
    {"whole number", CAP_KEY, "45", CAP, "45"},
    {"blanks around", CAP_KEY, " 45 ", CAP, "45"},
    {"tab and line break around", CAP_KEY, "\t45\n", CAP, "45"},
    {"negative", CAP_KEY, "-1", CAP, "-1"},
    {"leading plus", CAP_KEY, "+7", CAP, "7"},
    {"decimal point", CAP_KEY, "2.5", CAP, "20"},
    {"letters", CAP_KEY, "abc", CAP, "20"},
    {"empty text", CAP_KEY, "", CAP, "20"},
    {"group separator", CAP_KEY, "1,000", CAP, "20"},
    {"blank after sign", CAP_KEY, "- 5", CAP, "20"},
    {"sign only", CAP_KEY, "-", CAP, "20"},
    {"non-ASCII digits", CAP_KEY, "\xd9\xa4\xd9\xa5", CAP, "20"},
    {"above 32 bits keeps low bits", CAP_KEY, "4294967297", CAP, "1"},
    {"2^31 wraps negative", CAP_KEY, "2147483648", CAP, "-2147483648"},
    {"64-bit minimum", CAP_KEY, "-9223372036854775808", CAP, "0"},
    {"beyond 64 bits", CAP_KEY, "9223372036854775808", CAP, "20"},
    {"int without value", CAP_KEY, std::nullopt, CAP, "20"},
    {"bool YES", ODEEO_KEY, "YES", ODEEO, "true"},
    {"bool On", ODEEO_KEY, "On", ODEEO, "true"},
    {"bool 1", ODEEO_KEY, "1", ODEEO, "true"},
    {"bool t", ODEEO_KEY, "t", ODEEO, "true"},
    {"bool 0", ODEEO_KEY, "0", ODEEO, "false"},
    {"bool off", ODEEO_KEY, "off", ODEEO, "false"},
    {"bool N", ODEEO_KEY, "N", ODEEO, "false"},
    {"bool empty text", ODEEO_KEY, "", ODEEO, "false"},
    {"bool unknown word gives coded default", ODEEO_KEY, "maybe", ODEEO, "true"},
    {"bool word with blanks is unknown", ODEEO_KEY, " yes", ODEEO, "true"},
    {"bool without value reads false", ODEEO_KEY, std::nullopt, ODEEO, "false"},
    {"bool unknown word, coded default false", "show_welcome_screen", "maybe", WELCOME, "false"},
    {"bool single key", "show_welcome_screen", "true", WELCOME, "true"},
    {"text unchanged", "twitter_id", " some one ", TWITTER, "\" some one \""},
    {"text without value", "twitter_id", std::nullopt, TWITTER, "\"\""},
};

// Adds nothing to the engine fixture; it gives these tests a suite name of their own.
class RemoteConfigReadingTest : public testsupport::EngineTest {};

TEST_F(RemoteConfigReadingTest, ReadingRules) {
    for (const ReadCase& c : READ_CASES) {
        // Without the reset a row with no value would read the text of the row before it. The bool
        // row without a value follows " yes", which reads true, and would fail its expected false.
        RemoteConfigService::Reset();
        // For nullopt nothing is stored, which is not the same as storing an empty text.
        if (c.value) RemoteConfigService::SetRemoteValue(c.key, *c.value);
        EXPECT_EQ(c.read(), c.expected) << c.what << " (" << c.key << ")";
    }
}

TEST_F(RemoteConfigReadingTest, AFailingReadGivesEveryKindItsCodedDefault) {
    ::setenv("ZERBIN_TWITTER_ID", "coded-account", 1);
    // The stored values differ from the coded defaults, 45 against 20 and false against true, so a
    // read that still got through would show.
    RemoteConfigService::SetRemoteValue(CAP_KEY, "45");
    RemoteConfigService::SetRemoteValue(ODEEO_KEY, "false");
    RemoteConfigService::SetRemoteValue("twitter_id", "fetched-account");
    // Switched on after the values are stored, so the reads fail although the values exist.
    RemoteConfigService::SetReadsFail(true);
    EXPECT_EQ(RC::GetInterstitialCapInSeconds(), 20);
    // A failing read is not treated like a missing value: a missing one would give false here, a
    // failing one gives the coded true.
    EXPECT_TRUE(RC::GetOdeeoShow());
    EXPECT_FALSE(RC::GetShowWelcomeScreen());
    // The coded default of this text comes from the environment variable set at the top of the
    // test, so the variable must stay set until after this read.
    EXPECT_EQ(RC::GetTwitterID(), "coded-account");
    EXPECT_EQ(RC::GetChallenge30Duration(), 3);
    ::unsetenv("ZERBIN_TWITTER_ID");
}

TEST_F(RemoteConfigReadingTest, PairsReadOnlyTheAndroidKey) {
    RemoteConfigService::SetRemoteValue("rate_level_ios", "9");
    RemoteConfigService::SetRemoteValue("shop_pack1_bulb_amount_ios", "1");
    // The iOS values 9 and 1 are ignored, and the coded defaults 4 and 250 answer.
    EXPECT_EQ(RC::GetRateLevel(), 4);
    EXPECT_EQ(RC::GetShopPack1BulbAmount(), 250);
    RemoteConfigService::SetRemoteValue("shop_pack1_bulb_amount_android", "300");
    EXPECT_EQ(RC::GetShopPack1BulbAmount(), 300);
}

// The rewarded amount and the gift after an interstitial are held to a range: a value outside it reads
// as the coded default, with one warning per key and value.
TEST_F(RemoteConfigReadingTest, AmountsOutsideTheirRangeReadAsTheCodedDefault) {
    struct RangeCase {
        // The getters are static members, so a plain function pointer can hold them.
        int (*get)();
        const char* key;
        const char* value;
        int expected;
        bool warned;
    };
    // The rewarded amount accepts 1 to 1000000, both included; 0 and 1000001 fall back to 20. The
    // gift accepts 0 but not -2. The range is tested after the cut to 32 bits, so 2147483648
    // arrives as a negative number and is rejected. No two rows share a key and a value, so no row
    // can find its warning already given by an earlier one.
    const RangeCase cases[] = {
        {RC::GetRewardedBulbAmount, "rewarded_bulb_amount", "-1000", 20, true},
        {RC::GetRewardedBulbAmount, "rewarded_bulb_amount", "0", 20, true},
        {RC::GetRewardedBulbAmount, "rewarded_bulb_amount", "1", 1, false},
        {RC::GetRewardedBulbAmount, "rewarded_bulb_amount", "1000000", 1000000, false},
        {RC::GetRewardedBulbAmount, "rewarded_bulb_amount", "1000001", 20, true},
        {RC::GetRewardedBulbAmount, "rewarded_bulb_amount", "2147483648", 20, true},  // wraps negative
        {RC::GetCoinGiftAfterInterstitial, "coin_gift_after_interstitial_android", "0", 0, false},
        {RC::GetCoinGiftAfterInterstitial, "coin_gift_after_interstitial_android", "-2", 2, true},
        // Store packs grant nothing for an amount not above zero; levels and caps keep what they read.
        {RC::GetShopGeniusPackGemAmount, "shop_genius_gem_amount_android", "-5", -5, false},
        {RC::GetShopPack1BulbAmount, "shop_pack1_bulb_amount_android", "0", 0, false},
        {RC::GetInterstitialCapInSeconds, "interstitial_cap_in_seconds_android", "-1", -1, false},
    };
    for (const RangeCase& c : cases) {
        RemoteConfigService::Reset();
        RemoteConfigService::SetRemoteValue(c.key, c.value);
        // A new capture for each row, so the count below starts at zero.
        engine::LogCapture log;
        EXPECT_EQ(c.get(), c.expected) << c.key << " = " << c.value;
        // The key followed by an equals sign ties the warning to this row's setting.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, std::string(c.key) + " = "), c.warned)
            << c.key << " = " << c.value;
        // A second read of the same value must not warn again. Rows that expect no warning pass
        // the check below with a count of zero.
        c.get();
        EXPECT_LE(log.Count(engine::LogLevel::Warning), 1) << "warned again: " << c.key;
    }
}

// Every getter with its key and coded default: a value under the key is read, and without
// one the coded default answers.
TEST_F(RemoteConfigReadingTest, EveryIntGetterReadsItsKeyAndFallsBackToItsCodedDefault) {
    struct Row {
        int (*get)();
        const char* key;
        int codedDefault;
    };
    // 42 is the coded default of no row and is accepted by the getters that check a range, so
    // reading 42 back proves that the key is the right one.
    const Row rows[] = {
        {RC::GetFirstInterstitialLevel, "first_interstitial_level", 5},
        {RC::GetInterstitialCapInSeconds, "interstitial_cap_in_seconds_android", 20},
        {RC::GetRateLevel, "rate_level_android", 4},
        {RC::GetRewardedBulbAmount, "rewarded_bulb_amount", 20},
        {RC::GetLilyCustOfferStartLevel, "lily_c_offer_start_android", 18},
        {RC::GetLilyCustOfferInterval, "lily_c_offer_interval_android", 18},
        {RC::GetFirstOdeeoLevel, "first_odeeo_level_android", 6},
        {RC::GetOdeeoCap, "odeeo_cap_android", 4},
        {RC::GetCoinGiftAfterInterstitial, "coin_gift_after_interstitial_android", 2},
        {RC::GetAdBreakScreenShow, "ad_break_screen_show_android", 1},
        {RC::GetChallenge30StartLevel, "challenge_30_start_level_android", 7},
        {RC::GetChallenge30LevelCnt, "challenge_30_level_count_android", 30},
        {RC::GetChallenge30Duration, "challenge_30_duration_android", 3},
        {RC::GetChallenge30Cooldown, "challenge_30_cooldown_android", 3},
        {RC::GetShopStarterPackSalePercent, "shop_starter_sale_percent_android", 0},
        {RC::GetShopStarterPackBulbAmount, "shop_starter_bulb_amount_android", 100},
        {RC::GetShopStarterPackGemAmount, "shop_starter_gem_amount_android", 100},
        {RC::GetShopZerbPackSalePercent, "shop_zerb_sale_percent_android", 0},
        {RC::GetShopZerbPackBulbAmount, "shop_zerb_bulb_amount_android", 500},
        {RC::GetShopZerbPackGemAmount, "shop_zerb_gem_amount_android", 250},
        {RC::GetShopSupremePackSalePercent, "shop_supreme_sale_percent_android", 0},
        {RC::GetShopSupremePackBulbAmount, "shop_supreme_bulb_amount_android", 2000},
        {RC::GetShopSupremePackGemAmount, "shop_supreme_gem_amount_android", 500},
        {RC::GetShopGeniusPackSalePercent, "shop_genius_sale_percent_android", 0},
        {RC::GetShopGeniusPackBulbAmount, "shop_genius_bulb_amount_android", 3000},
        {RC::GetShopGeniusPackGemAmount, "shop_genius_gem_amount_android", 750},
        {RC::GetShopPack1SalePercent, "shop_pack1_sale_percent_android", 0},
        {RC::GetShopPack1BulbAmount, "shop_pack1_bulb_amount_android", 250},
        {RC::GetShopPack2SalePercent, "shop_pack2_sale_percent_android", 0},
        {RC::GetShopPack2BulbAmount, "shop_pack2_bulb_amount_android", 500},
        {RC::GetShopPack3SalePercent, "shop_pack3_sale_percent_android", 0},
        {RC::GetShopPack3BulbAmount, "shop_pack3_bulb_amount_android", 1000},
        {RC::GetShopPack4SalePercent, "shop_pack4_sale_percent_android", 0},
        {RC::GetShopPack4BulbAmount, "shop_pack4_bulb_amount_android", 2500},
        {RC::GetShopPack21SalePercent, "shop_pack21_sale_percent_android", 0},
        {RC::GetShopPack21GemAmount, "shop_pack21_gem_amount_android", 100},
        {RC::GetShopPack22SalePercent, "shop_pack22_sale_percent_android", 0},
        {RC::GetShopPack22GemAmount, "shop_pack22_gem_amount_android", 200},
        {RC::GetShopPack23SalePercent, "shop_pack23_sale_percent_android", 0},
        {RC::GetShopPack23GemAmount, "shop_pack23_gem_amount_android", 500},
    };
    for (const Row& r : rows) {
        // The default has to be read before the value is stored. Stored values stay in place for
        // the following rows, so a getter that read an earlier row's key would answer 42 here and
        // fail.
        EXPECT_EQ(r.get(), r.codedDefault) << r.key;
        RemoteConfigService::SetRemoteValue(r.key, "42");
        EXPECT_EQ(r.get(), 42) << r.key;
    }
    const std::pair<std::string (*)(), const char*> texts[] = {
        {RC::GetTwitterID, "twitter_id"},     {RC::GetInstagramID, "instagram_id"},
        {RC::GetFacebookID, "facebook_id"},   {RC::GetFacebookPageID, "facebook_page_id"},
        {RC::GetTiktokID, "tiktok_id"},
    };
    for (const auto& [get, key] : texts) {
        // The text is built from the key, such as "@twitter_id", so a getter that read another key
        // would return a different text.
        RemoteConfigService::SetRemoteValue(key, std::string("@") + key);
        EXPECT_EQ(get(), std::string("@") + key);
    }
}

}  // namespace
