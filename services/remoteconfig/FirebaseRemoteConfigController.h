#pragma once
// The game's tunable numbers and switches, read from the remote-configuration service at each
// call. Every setting has a key and a coded default; platform-specific settings have an
// Android key ("_android") and a key of the other platform ("_ios"), of which this build reads
// only the Android key. A key without any value reads as empty text, so an int setting then
// answers its coded default, a bool setting false and a text setting empty text; a failing
// read or a value that does not convert gives the coded default. Getters never wait for the
// configuration chain, never throw and never log.
#include <cstdint>
#include <map>
#include <string>

#include "engine/Task.h"
#include "platform/sdk/RemoteConfigService.h"

class FirebaseRemoteConfigController {
public:
    FirebaseRemoteConfigController() = delete;

    // True once fetched values have been activated; only ever changes from false to true.
    static inline bool IsReady = false;

    // Starts the configuration chain (dependency check, in-app defaults, fetch, activation)
    // and returns at once.
    static void Init();

    // Social account names (coded defaults are build settings).
    static std::string GetTwitterID();
    static std::string GetInstagramID();
    static std::string GetFacebookID();
    static std::string GetFacebookPageID();
    static std::string GetTiktokID();

    static int GetFirstInterstitialLevel();
    static int GetInterstitialCapInSeconds();
    static int GetRateLevel();
    static int GetRewardedBulbAmount();
    static bool GetShowWelcomeScreen();
    static int GetLilyCustOfferStartLevel();
    static int GetLilyCustOfferInterval();
    static bool GetOdeeoShow();
    static int GetFirstOdeeoLevel();
    static int GetOdeeoCap();
    static int GetCoinGiftAfterInterstitial();
    static int GetAdBreakScreenShow();
    static int GetChallenge30StartLevel();
    static int GetChallenge30LevelCnt();
    static int GetChallenge30Duration();
    static int GetChallenge30Cooldown();

    // Store packs: sale badges, coins ("bulbs") and gems.
    static int GetShopStarterPackSalePercent();
    static int GetShopStarterPackBulbAmount();
    static int GetShopStarterPackGemAmount();
    static int GetShopZerbPackSalePercent();
    static int GetShopZerbPackBulbAmount();
    static int GetShopZerbPackGemAmount();
    static int GetShopSupremePackSalePercent();
    static int GetShopSupremePackBulbAmount();
    static int GetShopSupremePackGemAmount();
    static int GetShopGeniusPackSalePercent();
    static int GetShopGeniusPackBulbAmount();
    static int GetShopGeniusPackGemAmount();
    static int GetShopPack1SalePercent();
    static int GetShopPack1BulbAmount();
    static int GetShopPack2SalePercent();
    static int GetShopPack2BulbAmount();
    static int GetShopPack3SalePercent();
    static int GetShopPack3BulbAmount();
    static int GetShopPack4SalePercent();
    static int GetShopPack4BulbAmount();
    static int GetShopPack21SalePercent();
    static int GetShopPack21GemAmount();
    static int GetShopPack22SalePercent();
    static int GetShopPack22GemAmount();
    static int GetShopPack23SalePercent();
    static int GetShopPack23GemAmount();

private:
    // The nine in-app defaults registered with the service at start.
    static std::map<std::string, platform::ConfigDefault> InAppDefaults();

    static constexpr const char* TWITTER_ID = "twitter_id";
    static constexpr const char* TWITTER_ID_SETTING = "ZERBIN_TWITTER_ID";
    static constexpr const char* INSTAGRAM_ID = "instagram_id";
    static constexpr const char* INSTAGRAM_ID_SETTING = "ZERBIN_INSTAGRAM_ID";
    static constexpr const char* FACEBOOK_ID = "facebook_id";
    static constexpr const char* FACEBOOK_ID_SETTING = "ZERBIN_FACEBOOK_ID";
    static constexpr const char* FACEBOOK_PAGE_ID = "facebook_page_id";
    static constexpr const char* FACEBOOK_PAGE_ID_SETTING = "ZERBIN_FACEBOOK_PAGE_ID";
    static constexpr const char* TIKTOK_ID = "tiktok_id";
    static constexpr const char* TIKTOK_ID_SETTING = "ZERBIN_TIKTOK_ID";
    static constexpr const char* FIRST_INTERSTITIAL_LEVEL = "first_interstitial_level";
    static constexpr const char* INTERSTITIAL_CAP_IN_SECONDS_ANDROID = "interstitial_cap_in_seconds_android";
    static constexpr const char* INTERSTITIAL_CAP_IN_SECONDS_IOS = "interstitial_cap_in_seconds_ios";
    static constexpr const char* RATE_LEVEL_ANDROID = "rate_level_android";
    static constexpr const char* RATE_LEVEL_IOS = "rate_level_ios";
    static constexpr const char* REWARDED_BULB_AMOUNT = "rewarded_bulb_amount";
    static constexpr const char* SHOW_WELCOME_SCREEN = "show_welcome_screen";
    static constexpr const char* LILY_C_OFFER_START_ANDROID = "lily_c_offer_start_android";
    static constexpr const char* LILY_C_OFFER_START_IOS = "lily_c_offer_start_ios";
    static constexpr const char* LILY_C_OFFER_INTERVAL_ANDROID = "lily_c_offer_interval_android";
    static constexpr const char* LILY_C_OFFER_INTERVAL_IOS = "lily_c_offer_interval_ios";
    static constexpr const char* ODEEO_SHOW_ANDROID = "odeeo_show_android";
    static constexpr const char* ODEEO_SHOW_IOS = "odeeo_show_ios";
    static constexpr const char* FIRST_ODEEO_LEVEL_ANDROID = "first_odeeo_level_android";
    static constexpr const char* FIRST_ODEEO_LEVEL_IOS = "first_odeeo_level_ios";
    static constexpr const char* ODEEO_CAP_ANDROID = "odeeo_cap_android";
    static constexpr const char* ODEEO_CAP_IOS = "odeeo_cap_ios";
    static constexpr const char* COIN_GIFT_AFTER_INTERSTITIAL_ANDROID = "coin_gift_after_interstitial_android";
    static constexpr const char* COIN_GIFT_AFTER_INTERSTITIAL_IOS = "coin_gift_after_interstitial_ios";
    static constexpr const char* AD_BREAK_SCREEN_SHOW_ANDROID = "ad_break_screen_show_android";
    static constexpr const char* AD_BREAK_SCREEN_SHOW_IOS = "ad_break_screen_show_ios";
    static constexpr const char* CHALLENGE_30_START_LEVEL_ANDROID = "challenge_30_start_level_android";
    static constexpr const char* CHALLENGE_30_START_LEVEL_IOS = "challenge_30_start_level_ios";
    static constexpr const char* CHALLENGE_30_LEVEL_COUNT_ANDROID = "challenge_30_level_count_android";
    static constexpr const char* CHALLENGE_30_LEVEL_COUNT_IOS = "challenge_30_level_count_ios";
    static constexpr const char* CHALLENGE_30_DURATION_ANDROID = "challenge_30_duration_android";
    static constexpr const char* CHALLENGE_30_DURATION_IOS = "challenge_30_duration_ios";
    static constexpr const char* CHALLENGE_30_COOLDOWN_ANDROID = "challenge_30_cooldown_android";
    static constexpr const char* CHALLENGE_30_COOLDOWN_IOS = "challenge_30_cooldown_ios";
    static constexpr const char* SHOP_STARTER_SALE_PERCENT_ANDROID = "shop_starter_sale_percent_android";
    static constexpr const char* SHOP_STARTER_SALE_PERCENT_IOS = "shop_starter_sale_percent_ios";
    static constexpr const char* SHOP_STARTER_BULB_AMOUNT_ANDROID = "shop_starter_bulb_amount_android";
    static constexpr const char* SHOP_STARTER_BULB_AMOUNT_IOS = "shop_starter_bulb_amount_ios";
    static constexpr const char* SHOP_STARTER_GEM_AMOUNT_ANDROID = "shop_starter_gem_amount_android";
    static constexpr const char* SHOP_STARTER_GEM_AMOUNT_IOS = "shop_starter_gem_amount_ios";
    static constexpr const char* SHOP_ZERB_SALE_PERCENT_ANDROID = "shop_zerb_sale_percent_android";
    static constexpr const char* SHOP_ZERB_SALE_PERCENT_IOS = "shop_zerb_sale_percent_ios";
    static constexpr const char* SHOP_ZERB_BULB_AMOUNT_ANDROID = "shop_zerb_bulb_amount_android";
    static constexpr const char* SHOP_ZERB_BULB_AMOUNT_IOS = "shop_zerb_bulb_amount_ios";
    static constexpr const char* SHOP_ZERB_GEM_AMOUNT_ANDROID = "shop_zerb_gem_amount_android";
    static constexpr const char* SHOP_ZERB_GEM_AMOUNT_IOS = "shop_zerb_gem_amount_ios";
    static constexpr const char* SHOP_SUPREME_SALE_PERCENT_ANDROID = "shop_supreme_sale_percent_android";
    static constexpr const char* SHOP_SUPREME_SALE_PERCENT_IOS = "shop_supreme_sale_percent_ios";
    static constexpr const char* SHOP_SUPREME_BULB_AMOUNT_ANDROID = "shop_supreme_bulb_amount_android";
    static constexpr const char* SHOP_SUPREME_BULB_AMOUNT_IOS = "shop_supreme_bulb_amount_ios";
    static constexpr const char* SHOP_SUPREME_GEM_AMOUNT_ANDROID = "shop_supreme_gem_amount_android";
    static constexpr const char* SHOP_SUPREME_GEM_AMOUNT_IOS = "shop_supreme_gem_amount_ios";
    static constexpr const char* SHOP_GENIUS_SALE_PERCENT_ANDROID = "shop_genius_sale_percent_android";
    static constexpr const char* SHOP_GENIUS_SALE_PERCENT_IOS = "shop_genius_sale_percent_ios";
    static constexpr const char* SHOP_GENIUS_BULB_AMOUNT_ANDROID = "shop_genius_bulb_amount_android";
    static constexpr const char* SHOP_GENIUS_BULB_AMOUNT_IOS = "shop_genius_bulb_amount_ios";
    static constexpr const char* SHOP_GENIUS_GEM_AMOUNT_ANDROID = "shop_genius_gem_amount_android";
    static constexpr const char* SHOP_GENIUS_GEM_AMOUNT_IOS = "shop_genius_gem_amount_ios";
    static constexpr const char* SHOP_PACK1_SALE_PERCENT_ANDROID = "shop_pack1_sale_percent_android";
    static constexpr const char* SHOP_PACK1_SALE_PERCENT_IOS = "shop_pack1_sale_percent_ios";
    static constexpr const char* SHOP_PACK1_BULB_AMOUNT_ANDROID = "shop_pack1_bulb_amount_android";
    static constexpr const char* SHOP_PACK1_BULB_AMOUNT_IOS = "shop_pack1_bulb_amount_ios";
    static constexpr const char* SHOP_PACK2_SALE_PERCENT_ANDROID = "shop_pack2_sale_percent_android";
    static constexpr const char* SHOP_PACK2_SALE_PERCENT_IOS = "shop_pack2_sale_percent_ios";
    static constexpr const char* SHOP_PACK2_BULB_AMOUNT_ANDROID = "shop_pack2_bulb_amount_android";
    static constexpr const char* SHOP_PACK2_BULB_AMOUNT_IOS = "shop_pack2_bulb_amount_ios";
    static constexpr const char* SHOP_PACK3_SALE_PERCENT_ANDROID = "shop_pack3_sale_percent_android";
    static constexpr const char* SHOP_PACK3_SALE_PERCENT_IOS = "shop_pack3_sale_percent_ios";
    static constexpr const char* SHOP_PACK3_BULB_AMOUNT_ANDROID = "shop_pack3_bulb_amount_android";
    static constexpr const char* SHOP_PACK3_BULB_AMOUNT_IOS = "shop_pack3_bulb_amount_ios";
    static constexpr const char* SHOP_PACK4_SALE_PERCENT_ANDROID = "shop_pack4_sale_percent_android";
    static constexpr const char* SHOP_PACK4_SALE_PERCENT_IOS = "shop_pack4_sale_percent_ios";
    static constexpr const char* SHOP_PACK4_BULB_AMOUNT_ANDROID = "shop_pack4_bulb_amount_android";
    static constexpr const char* SHOP_PACK4_BULB_AMOUNT_IOS = "shop_pack4_bulb_amount_ios";
    static constexpr const char* SHOP_PACK21_SALE_PERCENT_ANDROID = "shop_pack21_sale_percent_android";
    static constexpr const char* SHOP_PACK21_SALE_PERCENT_IOS = "shop_pack21_sale_percent_ios";
    static constexpr const char* SHOP_PACK21_GEM_AMOUNT_ANDROID = "shop_pack21_gem_amount_android";
    static constexpr const char* SHOP_PACK21_GEM_AMOUNT_IOS = "shop_pack21_gem_amount_ios";
    static constexpr const char* SHOP_PACK22_SALE_PERCENT_ANDROID = "shop_pack22_sale_percent_android";
    static constexpr const char* SHOP_PACK22_SALE_PERCENT_IOS = "shop_pack22_sale_percent_ios";
    static constexpr const char* SHOP_PACK22_GEM_AMOUNT_ANDROID = "shop_pack22_gem_amount_android";
    static constexpr const char* SHOP_PACK22_GEM_AMOUNT_IOS = "shop_pack22_gem_amount_ios";
    static constexpr const char* SHOP_PACK23_SALE_PERCENT_ANDROID = "shop_pack23_sale_percent_android";
    static constexpr const char* SHOP_PACK23_SALE_PERCENT_IOS = "shop_pack23_sale_percent_ios";
    static constexpr const char* SHOP_PACK23_GEM_AMOUNT_ANDROID = "shop_pack23_gem_amount_android";
    static constexpr const char* SHOP_PACK23_GEM_AMOUNT_IOS = "shop_pack23_gem_amount_ios";

    static constexpr int FIRST_INTERSTITIAL_LEVEL_DEFAULT = 5;
    static constexpr int INTERSTITIAL_CAP_IN_SECONDS_ANDROID_DEFAULT = 20;
    static constexpr int INTERSTITIAL_CAP_IN_SECONDS_IOS_DEFAULT = 20;
    static constexpr int RATE_LEVEL_ANDROID_DEFAULT = 4;
    static constexpr int RATE_LEVEL_IOS_DEFAULT = 4;
    static constexpr int REWARDED_BULB_AMOUNT_DEFAULT = 20;
    static constexpr bool SHOW_WELCOME_SCREEN_DEFAULT = false;
    static constexpr int LILY_C_OFFER_START_ANDROID_DEFAULT = 18;
    static constexpr int LILY_C_OFFER_START_IOS_DEFAULT = 18;
    static constexpr int LILY_C_OFFER_INTERVAL_ANDROID_DEFAULT = 18;
    static constexpr int LILY_C_OFFER_INTERVAL_IOS_DEFAULT = 18;
    static constexpr bool ODEEO_SHOW_ANDROID_DEFAULT = true;
    static constexpr bool ODEEO_SHOW_IOS_DEFAULT = true;
    static constexpr int FIRST_ODEEO_LEVEL_ANDROID_DEFAULT = 6;
    static constexpr int FIRST_ODEEO_LEVEL_IOS_DEFAULT = 6;
    static constexpr int ODEEO_CAP_ANDROID_DEFAULT = 4;
    static constexpr int ODEEO_CAP_IOS_DEFAULT = 4;
    static constexpr int COIN_GIFT_AFTER_INTERSTITIAL_ANDROID_DEFAULT = 2;
    static constexpr int COIN_GIFT_AFTER_INTERSTITIAL_IOS_DEFAULT = 2;
    static constexpr int AD_BREAK_SCREEN_SHOW_ANDROID_DEFAULT = 1;
    static constexpr int AD_BREAK_SCREEN_SHOW_IOS_DEFAULT = 1;
    static constexpr int CHALLENGE_30_START_LEVEL_ANDROID_DEFAULT = 7;
    static constexpr int CHALLENGE_30_START_LEVEL_IOS_DEFAULT = 7;
    static constexpr int CHALLENGE_30_LEVEL_COUNT_ANDROID_DEFAULT = 30;
    static constexpr int CHALLENGE_30_LEVEL_COUNT_IOS_DEFAULT = 30;
    static constexpr int CHALLENGE_30_DURATION_ANDROID_DEFAULT = 3;
    static constexpr int CHALLENGE_30_DURATION_IOS_DEFAULT = 3;
    static constexpr int CHALLENGE_30_COOLDOWN_ANDROID_DEFAULT = 3;
    static constexpr int CHALLENGE_30_COOLDOWN_IOS_DEFAULT = 3;
    static constexpr int SHOP_STARTER_SALE_PERCENT_ANDROID_DEFAULT = 0;
    static constexpr int SHOP_STARTER_SALE_PERCENT_IOS_DEFAULT = 0;
    static constexpr int SHOP_STARTER_BULB_AMOUNT_ANDROID_DEFAULT = 100;
    static constexpr int SHOP_STARTER_BULB_AMOUNT_IOS_DEFAULT = 100;
    static constexpr int SHOP_STARTER_GEM_AMOUNT_ANDROID_DEFAULT = 100;
    static constexpr int SHOP_STARTER_GEM_AMOUNT_IOS_DEFAULT = 100;
    static constexpr int SHOP_ZERB_SALE_PERCENT_ANDROID_DEFAULT = 0;
    static constexpr int SHOP_ZERB_SALE_PERCENT_IOS_DEFAULT = 0;
    static constexpr int SHOP_ZERB_BULB_AMOUNT_ANDROID_DEFAULT = 500;
    static constexpr int SHOP_ZERB_BULB_AMOUNT_IOS_DEFAULT = 500;
    static constexpr int SHOP_ZERB_GEM_AMOUNT_ANDROID_DEFAULT = 250;
    static constexpr int SHOP_ZERB_GEM_AMOUNT_IOS_DEFAULT = 250;
    static constexpr int SHOP_SUPREME_SALE_PERCENT_ANDROID_DEFAULT = 0;
    static constexpr int SHOP_SUPREME_SALE_PERCENT_IOS_DEFAULT = 0;
    static constexpr int SHOP_SUPREME_BULB_AMOUNT_ANDROID_DEFAULT = 2000;
    static constexpr int SHOP_SUPREME_BULB_AMOUNT_IOS_DEFAULT = 2000;
    static constexpr int SHOP_SUPREME_GEM_AMOUNT_ANDROID_DEFAULT = 500;
    static constexpr int SHOP_SUPREME_GEM_AMOUNT_IOS_DEFAULT = 500;
    static constexpr int SHOP_GENIUS_SALE_PERCENT_ANDROID_DEFAULT = 0;
    static constexpr int SHOP_GENIUS_SALE_PERCENT_IOS_DEFAULT = 0;
    static constexpr int SHOP_GENIUS_BULB_AMOUNT_ANDROID_DEFAULT = 3000;
    static constexpr int SHOP_GENIUS_BULB_AMOUNT_IOS_DEFAULT = 3000;
    static constexpr int SHOP_GENIUS_GEM_AMOUNT_ANDROID_DEFAULT = 750;
    static constexpr int SHOP_GENIUS_GEM_AMOUNT_IOS_DEFAULT = 750;
    static constexpr int SHOP_PACK1_SALE_PERCENT_ANDROID_DEFAULT = 0;
    static constexpr int SHOP_PACK1_SALE_PERCENT_IOS_DEFAULT = 0;
    static constexpr int SHOP_PACK1_BULB_AMOUNT_ANDROID_DEFAULT = 250;
    static constexpr int SHOP_PACK1_BULB_AMOUNT_IOS_DEFAULT = 250;
    static constexpr int SHOP_PACK2_SALE_PERCENT_ANDROID_DEFAULT = 0;
    static constexpr int SHOP_PACK2_SALE_PERCENT_IOS_DEFAULT = 0;
    static constexpr int SHOP_PACK2_BULB_AMOUNT_ANDROID_DEFAULT = 500;
    static constexpr int SHOP_PACK2_BULB_AMOUNT_IOS_DEFAULT = 500;
    static constexpr int SHOP_PACK3_SALE_PERCENT_ANDROID_DEFAULT = 0;
    static constexpr int SHOP_PACK3_SALE_PERCENT_IOS_DEFAULT = 0;
    static constexpr int SHOP_PACK3_BULB_AMOUNT_ANDROID_DEFAULT = 1000;
    static constexpr int SHOP_PACK3_BULB_AMOUNT_IOS_DEFAULT = 1000;
    static constexpr int SHOP_PACK4_SALE_PERCENT_ANDROID_DEFAULT = 0;
    static constexpr int SHOP_PACK4_SALE_PERCENT_IOS_DEFAULT = 0;
    static constexpr int SHOP_PACK4_BULB_AMOUNT_ANDROID_DEFAULT = 2500;
    static constexpr int SHOP_PACK4_BULB_AMOUNT_IOS_DEFAULT = 2500;
    static constexpr int SHOP_PACK21_SALE_PERCENT_ANDROID_DEFAULT = 0;
    static constexpr int SHOP_PACK21_SALE_PERCENT_IOS_DEFAULT = 0;
    static constexpr int SHOP_PACK21_GEM_AMOUNT_ANDROID_DEFAULT = 100;
    static constexpr int SHOP_PACK21_GEM_AMOUNT_IOS_DEFAULT = 100;
    static constexpr int SHOP_PACK22_SALE_PERCENT_ANDROID_DEFAULT = 0;
    static constexpr int SHOP_PACK22_SALE_PERCENT_IOS_DEFAULT = 0;
    static constexpr int SHOP_PACK22_GEM_AMOUNT_ANDROID_DEFAULT = 200;
    static constexpr int SHOP_PACK22_GEM_AMOUNT_IOS_DEFAULT = 200;
    static constexpr int SHOP_PACK23_SALE_PERCENT_ANDROID_DEFAULT = 0;
    static constexpr int SHOP_PACK23_SALE_PERCENT_IOS_DEFAULT = 0;
    static constexpr int SHOP_PACK23_GEM_AMOUNT_ANDROID_DEFAULT = 500;
    static constexpr int SHOP_PACK23_GEM_AMOUNT_IOS_DEFAULT = 500;

    static std::string CodedText(const char* settingName);

    static std::string GetStringValue(const std::string& key, const std::string& defaultValue);
    static int GetIntValue(const std::string& key, int defaultValue);
    static bool GetBooleanValue(const std::string& key, bool defaultValue);
    static int GetIntValueAndroidIOS(const std::string& androidKey, const std::string& iosKey,
                                     int androidDefaultValue, int iosDefaultValue);
    static bool GetBooleanValueAndroidIOS(const std::string& androidKey, const std::string& iosKey,
                                          bool androidDefaultValue, bool iosDefaultValue);

    static engine::Task<> CheckDependencies();
    static engine::Task<> InitializeFirebase();
    static engine::Task<> FetchDataAsync();
    static engine::Task<> FetchContinuation(engine::Task<> fetchTask);
    static void FetchComplete(const engine::Task<>& fetchTask);
    static engine::Task<> ActivateFetched();
};
