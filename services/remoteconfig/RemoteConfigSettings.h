/*
 * Holds the settings as a compile-time table that is indexed directly by the Setting enumerator. A
 * reader calls Row with a Setting and takes from the row the key, the suffix rule, the fallback
 * and the permitted range. The direct index works only while the rows stand in the same order as
 * the enumerators, and a static_assert over InTableOrder enforces this at compile time. Adding a
 * setting therefore takes an enumerator and a row at the same position.
 */
#pragma once
// Every remote setting once: its key, type, coded default, whether the key carries a platform
// suffix, the range an amount must lie in, and whether its default is registered in-app.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace remoteconfig {

// Tells which fields of a row count: Text takes its fallback from codedText, Int and Bool take
// theirs from codedDefault. The range is applied to Int reads only.
enum class SettingType { Text, Int, Bool };

// PLATFORM settings are read from key + "_android" in this build; key + "_ios" belongs to the
// other platform and is never read.
enum class Suffix { None, Platform };

// The numeric value of each enumerator is its row's index in SETTINGS: TwitterId is 0, RateLevel
// is 7 and ShopPack23GemAmount is 46. Inserting or moving a name shifts the ones after it, so the
// rows must be changed in the same way.
enum class Setting : std::size_t {
    TwitterId, InstagramId, FacebookId, FacebookPageId, TiktokId,
    FirstInterstitialLevel, InterstitialCapInSeconds, RateLevel, RewardedBulbAmount,
    ShowWelcomeScreen, LilyCustOfferStart, LilyCustOfferInterval, OdeeoShow, FirstOdeeoLevel,
    OdeeoCap, CoinGiftAfterInterstitial, AdBreakScreenShow, Challenge30StartLevel,
    Challenge30LevelCount, Challenge30Duration, Challenge30Cooldown,
    ShopStarterSalePercent, ShopStarterBulbAmount, ShopStarterGemAmount,
    ShopZerbSalePercent, ShopZerbBulbAmount, ShopZerbGemAmount,
    ShopSupremeSalePercent, ShopSupremeBulbAmount, ShopSupremeGemAmount,
    ShopGeniusSalePercent, ShopGeniusBulbAmount, ShopGeniusGemAmount,
    ShopPack1SalePercent, ShopPack1BulbAmount, ShopPack2SalePercent, ShopPack2BulbAmount,
    ShopPack3SalePercent, ShopPack3BulbAmount, ShopPack4SalePercent, ShopPack4BulbAmount,
    ShopPack21SalePercent, ShopPack21GemAmount, ShopPack22SalePercent, ShopPack22GemAmount,
    ShopPack23SalePercent, ShopPack23GemAmount,
    // Must stay last: its value, now 47, is the size of the table. It has no row of its own and
    // must not be passed to Row.
    Count
};

// Both ends belong to the range, so {1, 1000000} accepts 1 and 1000000 and rejects 0.
struct Range {
    int min;
    int max;
};

// One line of the table. The fields are filled by position, so a change in their order must be
// carried into every row.
struct SettingRow {
    Setting id;
    // The base key without a platform suffix; the suffix is appended when defaults are registered
    // and when a value is read.
    const char* key;
    SettingType type;
    Suffix suffix;
    // Text rows put 0 here, and it is not used for them.
    int codedDefault;          // Int and Bool (0 or 1) settings
    // An out-of-range value is replaced and not clamped: 2000000 for a gift gives the coded 2, not
    // 1000000.
    Range range;               // values outside it read as the coded default
    // Null in Int and Bool rows, so check the type before using it.
    const char* codedText;     // Text settings: the build setting that holds the coded default
    bool inApp;                // the default is registered with the service at start (a
                               // platform setting under both platforms' keys)
};

// Spans the whole int range, so the check in IntValue can never fail for such a row. Text and Bool
// rows carry it as a filler.
constexpr Range ANY{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
// An amount of bulbs paid to the player by itself: never nothing, never negative, never absurd.
// (A store pack's amount of 0 or less grants nothing for its part, so those take any value.)
constexpr Range AMOUNT{1, 1000000};
// A gift may be switched off with 0.
constexpr Range GIFT{0, 1000000};

using enum SettingType;
using enum Suffix;

// The array size comes from Setting::Count, so a surplus row does not compile. A forgotten row
// leaves a zero-filled one at the end whose id is 0, the value of TwitterId, and InTableOrder then
// fails. Rows with a false last field have no in-app default; for them the coded default applies
// only on the fallback paths of the readers.
constexpr std::array<SettingRow, static_cast<std::size_t>(Setting::Count)> SETTINGS{{
    {Setting::TwitterId, "twitter_id", Text, None, 0, ANY, "ZERBIN_TWITTER_ID", true},
    {Setting::InstagramId, "instagram_id", Text, None, 0, ANY, "ZERBIN_INSTAGRAM_ID", true},
    {Setting::FacebookId, "facebook_id", Text, None, 0, ANY, "ZERBIN_FACEBOOK_ID", true},
    {Setting::FacebookPageId, "facebook_page_id", Text, None, 0, ANY, "ZERBIN_FACEBOOK_PAGE_ID", true},
    {Setting::TiktokId, "tiktok_id", Text, None, 0, ANY, "ZERBIN_TIKTOK_ID", true},
    {Setting::FirstInterstitialLevel, "first_interstitial_level", Int, None, 5, ANY, nullptr, true},
    {Setting::InterstitialCapInSeconds, "interstitial_cap_in_seconds", Int, Platform, 20, ANY, nullptr, false},
    {Setting::RateLevel, "rate_level", Int, Platform, 4, ANY, nullptr, true},
    {Setting::RewardedBulbAmount, "rewarded_bulb_amount", Int, None, 20, AMOUNT, nullptr, true},
    {Setting::ShowWelcomeScreen, "show_welcome_screen", Bool, None, 0, ANY, nullptr, false},
    {Setting::LilyCustOfferStart, "lily_c_offer_start", Int, Platform, 18, ANY, nullptr, false},
    {Setting::LilyCustOfferInterval, "lily_c_offer_interval", Int, Platform, 18, ANY, nullptr, false},
    {Setting::OdeeoShow, "odeeo_show", Bool, Platform, 1, ANY, nullptr, false},
    {Setting::FirstOdeeoLevel, "first_odeeo_level", Int, Platform, 6, ANY, nullptr, false},
    {Setting::OdeeoCap, "odeeo_cap", Int, Platform, 4, ANY, nullptr, false},
    {Setting::CoinGiftAfterInterstitial, "coin_gift_after_interstitial", Int, Platform, 2, GIFT, nullptr, false},
    {Setting::AdBreakScreenShow, "ad_break_screen_show", Int, Platform, 1, ANY, nullptr, false},
    {Setting::Challenge30StartLevel, "challenge_30_start_level", Int, Platform, 7, ANY, nullptr, false},
    {Setting::Challenge30LevelCount, "challenge_30_level_count", Int, Platform, 30, ANY, nullptr, false},
    {Setting::Challenge30Duration, "challenge_30_duration", Int, Platform, 3, ANY, nullptr, false},
    {Setting::Challenge30Cooldown, "challenge_30_cooldown", Int, Platform, 3, ANY, nullptr, false},
    {Setting::ShopStarterSalePercent, "shop_starter_sale_percent", Int, Platform, 0, ANY, nullptr, false},
    {Setting::ShopStarterBulbAmount, "shop_starter_bulb_amount", Int, Platform, 100, ANY, nullptr, false},
    {Setting::ShopStarterGemAmount, "shop_starter_gem_amount", Int, Platform, 100, ANY, nullptr, false},
    {Setting::ShopZerbSalePercent, "shop_zerb_sale_percent", Int, Platform, 0, ANY, nullptr, false},
    {Setting::ShopZerbBulbAmount, "shop_zerb_bulb_amount", Int, Platform, 500, ANY, nullptr, false},
    {Setting::ShopZerbGemAmount, "shop_zerb_gem_amount", Int, Platform, 250, ANY, nullptr, false},
    {Setting::ShopSupremeSalePercent, "shop_supreme_sale_percent", Int, Platform, 0, ANY, nullptr, false},
    {Setting::ShopSupremeBulbAmount, "shop_supreme_bulb_amount", Int, Platform, 2000, ANY, nullptr, false},
    {Setting::ShopSupremeGemAmount, "shop_supreme_gem_amount", Int, Platform, 500, ANY, nullptr, false},
    {Setting::ShopGeniusSalePercent, "shop_genius_sale_percent", Int, Platform, 0, ANY, nullptr, false},
    {Setting::ShopGeniusBulbAmount, "shop_genius_bulb_amount", Int, Platform, 3000, ANY, nullptr, false},
    {Setting::ShopGeniusGemAmount, "shop_genius_gem_amount", Int, Platform, 750, ANY, nullptr, false},
    {Setting::ShopPack1SalePercent, "shop_pack1_sale_percent", Int, Platform, 0, ANY, nullptr, false},
    {Setting::ShopPack1BulbAmount, "shop_pack1_bulb_amount", Int, Platform, 250, ANY, nullptr, false},
    {Setting::ShopPack2SalePercent, "shop_pack2_sale_percent", Int, Platform, 0, ANY, nullptr, false},
    {Setting::ShopPack2BulbAmount, "shop_pack2_bulb_amount", Int, Platform, 500, ANY, nullptr, false},
    {Setting::ShopPack3SalePercent, "shop_pack3_sale_percent", Int, Platform, 0, ANY, nullptr, false},
    {Setting::ShopPack3BulbAmount, "shop_pack3_bulb_amount", Int, Platform, 1000, ANY, nullptr, false},
    {Setting::ShopPack4SalePercent, "shop_pack4_sale_percent", Int, Platform, 0, ANY, nullptr, false},
    {Setting::ShopPack4BulbAmount, "shop_pack4_bulb_amount", Int, Platform, 2500, ANY, nullptr, false},
    {Setting::ShopPack21SalePercent, "shop_pack21_sale_percent", Int, Platform, 0, ANY, nullptr, false},
    {Setting::ShopPack21GemAmount, "shop_pack21_gem_amount", Int, Platform, 100, ANY, nullptr, false},
    {Setting::ShopPack22SalePercent, "shop_pack22_sale_percent", Int, Platform, 0, ANY, nullptr, false},
    {Setting::ShopPack22GemAmount, "shop_pack22_gem_amount", Int, Platform, 200, ANY, nullptr, false},
    {Setting::ShopPack23SalePercent, "shop_pack23_sale_percent", Int, Platform, 0, ANY, nullptr, false},
    {Setting::ShopPack23GemAmount, "shop_pack23_gem_amount", Int, Platform, 500, ANY, nullptr, false},
}};

// Compares each row's id with its index. If the RateLevel row (7) and the RewardedBulbAmount row
// (8) were swapped, index 7 would hold id 8 and the result would be false.
constexpr bool InTableOrder() {
    for (std::size_t i = 0; i < SETTINGS.size(); ++i)
        if (static_cast<std::size_t>(SETTINGS[i].id) != i) return false;
    return true;
}
// Turns a misplaced row into a build error; otherwise a getter would quietly read another
// setting's key and default.
static_assert(InTableOrder(), "each row sits at its setting's place");

// Constant-time lookup without a bounds check, so id must be a real setting below Count. The
// reference points into the constant table and stays valid for the whole program.
constexpr const SettingRow& Row(Setting id) { return SETTINGS[static_cast<std::size_t>(id)]; }

}  // namespace remoteconfig
