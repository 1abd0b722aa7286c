#include "services/remoteconfig/FirebaseRemoteConfigController.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "platform/ServiceSettings.h"

using platform::RemoteConfigService;

void FirebaseRemoteConfigController::Init() { CheckDependencies(); }

engine::Task<> FirebaseRemoteConfigController::CheckDependencies() {
    const platform::DependencyStatus status = co_await RemoteConfigService::CheckAndFixDependenciesAsync();
    if (status != platform::DependencyStatus::Available) {
        engine::Log::Error("Could not resolve all Firebase dependencies: " + platform::ToString(status));
        co_return;
    }
    RemoteConfigService::DefaultInstance();
    co_await InitializeFirebase();
}

std::map<std::string, platform::ConfigDefault> FirebaseRemoteConfigController::InAppDefaults() {
    return {
        {TWITTER_ID, CodedText(TWITTER_ID_SETTING)},
        {INSTAGRAM_ID, CodedText(INSTAGRAM_ID_SETTING)},
        {FACEBOOK_ID, CodedText(FACEBOOK_ID_SETTING)},
        {FACEBOOK_PAGE_ID, CodedText(FACEBOOK_PAGE_ID_SETTING)},
        {TIKTOK_ID, CodedText(TIKTOK_ID_SETTING)},
        {FIRST_INTERSTITIAL_LEVEL, std::int64_t{FIRST_INTERSTITIAL_LEVEL_DEFAULT}},
        {RATE_LEVEL_ANDROID, std::int64_t{RATE_LEVEL_ANDROID_DEFAULT}},
        {RATE_LEVEL_IOS, std::int64_t{RATE_LEVEL_IOS_DEFAULT}},
        {REWARDED_BULB_AMOUNT, std::int64_t{REWARDED_BULB_AMOUNT_DEFAULT}},
    };
}

// The ready message follows the registration of the defaults, so it is only logged once
// reads can see them; the fetch starts after it.
engine::Task<> FirebaseRemoteConfigController::InitializeFirebase() {
    engine::Log::Info("Initializing Firebase...");
    co_await RemoteConfigService::SetDefaultsAsync(InAppDefaults());
    engine::Log::Info("RemoteConfig configured and ready!");
    co_await FetchDataAsync();
}

// A cache expiration of zero: values are always requested from the server.
engine::Task<> FirebaseRemoteConfigController::FetchDataAsync() {
    return FetchContinuation(RemoteConfigService::FetchAsync(0));
}

engine::Task<> FirebaseRemoteConfigController::FetchContinuation(engine::Task<> fetchTask) {
    try {
        co_await fetchTask;
    } catch (...) {
        // The outcome is read from the configuration info, whatever the task says.
    }
    FetchComplete(fetchTask);
}

void FirebaseRemoteConfigController::FetchComplete(const engine::Task<>& /*fetchTask*/) {
    const platform::ConfigInfo info = RemoteConfigService::Info();
    switch (info.LastFetchStatus) {
        case platform::LastFetchStatus::Success:
            ActivateFetched();
            break;
        case platform::LastFetchStatus::Failure:  // values stay as they were; no retry this run
        case platform::LastFetchStatus::Pending:
            break;
    }
}

engine::Task<> FirebaseRemoteConfigController::ActivateFetched() {
    co_await RemoteConfigService::ActivateAsync();
    IsReady = true;
}

std::string FirebaseRemoteConfigController::CodedText(const char* settingName) {
    return platform::ServiceSettings::Get(settingName);
}

std::string FirebaseRemoteConfigController::GetStringValue(const std::string& key,
                                                           const std::string& defaultValue) {
    try {
        return RemoteConfigService::GetValue(key).StringValue();
    } catch (...) {
        return defaultValue;
    }
}

// The 64-bit reading narrowed to its low 32 bits.
int FirebaseRemoteConfigController::GetIntValue(const std::string& key, int defaultValue) {
    try {
        return static_cast<std::int32_t>(RemoteConfigService::GetValue(key).LongValue());
    } catch (...) {
        return defaultValue;
    }
}

bool FirebaseRemoteConfigController::GetBooleanValue(const std::string& key, bool defaultValue) {
    try {
        return RemoteConfigService::GetValue(key).BooleanValue();
    } catch (...) {
        return defaultValue;
    }
}

// This is the Android build: the other platform's key and default are not read.
int FirebaseRemoteConfigController::GetIntValueAndroidIOS(const std::string& androidKey,
                                                          const std::string& /*iosKey*/,
                                                          int androidDefaultValue, int /*iosDefaultValue*/) {
    return GetIntValue(androidKey, androidDefaultValue);
}

bool FirebaseRemoteConfigController::GetBooleanValueAndroidIOS(const std::string& androidKey,
                                                               const std::string& /*iosKey*/,
                                                               bool androidDefaultValue,
                                                               bool /*iosDefaultValue*/) {
    return GetBooleanValue(androidKey, androidDefaultValue);
}

std::string FirebaseRemoteConfigController::GetTwitterID() {
    return GetStringValue(TWITTER_ID, CodedText(TWITTER_ID_SETTING));
}

std::string FirebaseRemoteConfigController::GetInstagramID() {
    return GetStringValue(INSTAGRAM_ID, CodedText(INSTAGRAM_ID_SETTING));
}

std::string FirebaseRemoteConfigController::GetFacebookID() {
    return GetStringValue(FACEBOOK_ID, CodedText(FACEBOOK_ID_SETTING));
}

std::string FirebaseRemoteConfigController::GetFacebookPageID() {
    return GetStringValue(FACEBOOK_PAGE_ID, CodedText(FACEBOOK_PAGE_ID_SETTING));
}

std::string FirebaseRemoteConfigController::GetTiktokID() {
    return GetStringValue(TIKTOK_ID, CodedText(TIKTOK_ID_SETTING));
}

int FirebaseRemoteConfigController::GetFirstInterstitialLevel() {
    return GetIntValue(FIRST_INTERSTITIAL_LEVEL, FIRST_INTERSTITIAL_LEVEL_DEFAULT);
}

int FirebaseRemoteConfigController::GetInterstitialCapInSeconds() {
    return GetIntValueAndroidIOS(
        INTERSTITIAL_CAP_IN_SECONDS_ANDROID, INTERSTITIAL_CAP_IN_SECONDS_IOS, INTERSTITIAL_CAP_IN_SECONDS_ANDROID_DEFAULT, INTERSTITIAL_CAP_IN_SECONDS_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetRateLevel() {
    return GetIntValueAndroidIOS(
        RATE_LEVEL_ANDROID, RATE_LEVEL_IOS, RATE_LEVEL_ANDROID_DEFAULT, RATE_LEVEL_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetRewardedBulbAmount() {
    return GetIntValue(REWARDED_BULB_AMOUNT, REWARDED_BULB_AMOUNT_DEFAULT);
}

bool FirebaseRemoteConfigController::GetShowWelcomeScreen() {
    return GetBooleanValue(SHOW_WELCOME_SCREEN, SHOW_WELCOME_SCREEN_DEFAULT);
}

int FirebaseRemoteConfigController::GetLilyCustOfferStartLevel() {
    return GetIntValueAndroidIOS(
        LILY_C_OFFER_START_ANDROID, LILY_C_OFFER_START_IOS, LILY_C_OFFER_START_ANDROID_DEFAULT, LILY_C_OFFER_START_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetLilyCustOfferInterval() {
    return GetIntValueAndroidIOS(
        LILY_C_OFFER_INTERVAL_ANDROID, LILY_C_OFFER_INTERVAL_IOS, LILY_C_OFFER_INTERVAL_ANDROID_DEFAULT, LILY_C_OFFER_INTERVAL_IOS_DEFAULT);
}

bool FirebaseRemoteConfigController::GetOdeeoShow() {
    return GetBooleanValueAndroidIOS(
        ODEEO_SHOW_ANDROID, ODEEO_SHOW_IOS, ODEEO_SHOW_ANDROID_DEFAULT, ODEEO_SHOW_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetFirstOdeeoLevel() {
    return GetIntValueAndroidIOS(
        FIRST_ODEEO_LEVEL_ANDROID, FIRST_ODEEO_LEVEL_IOS, FIRST_ODEEO_LEVEL_ANDROID_DEFAULT, FIRST_ODEEO_LEVEL_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetOdeeoCap() {
    return GetIntValueAndroidIOS(
        ODEEO_CAP_ANDROID, ODEEO_CAP_IOS, ODEEO_CAP_ANDROID_DEFAULT, ODEEO_CAP_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetCoinGiftAfterInterstitial() {
    return GetIntValueAndroidIOS(
        COIN_GIFT_AFTER_INTERSTITIAL_ANDROID, COIN_GIFT_AFTER_INTERSTITIAL_IOS, COIN_GIFT_AFTER_INTERSTITIAL_ANDROID_DEFAULT, COIN_GIFT_AFTER_INTERSTITIAL_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetAdBreakScreenShow() {
    return GetIntValueAndroidIOS(
        AD_BREAK_SCREEN_SHOW_ANDROID, AD_BREAK_SCREEN_SHOW_IOS, AD_BREAK_SCREEN_SHOW_ANDROID_DEFAULT, AD_BREAK_SCREEN_SHOW_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetChallenge30StartLevel() {
    return GetIntValueAndroidIOS(
        CHALLENGE_30_START_LEVEL_ANDROID, CHALLENGE_30_START_LEVEL_IOS, CHALLENGE_30_START_LEVEL_ANDROID_DEFAULT, CHALLENGE_30_START_LEVEL_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetChallenge30LevelCnt() {
    return GetIntValueAndroidIOS(
        CHALLENGE_30_LEVEL_COUNT_ANDROID, CHALLENGE_30_LEVEL_COUNT_IOS, CHALLENGE_30_LEVEL_COUNT_ANDROID_DEFAULT, CHALLENGE_30_LEVEL_COUNT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetChallenge30Duration() {
    return GetIntValueAndroidIOS(
        CHALLENGE_30_DURATION_ANDROID, CHALLENGE_30_DURATION_IOS, CHALLENGE_30_DURATION_ANDROID_DEFAULT, CHALLENGE_30_DURATION_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetChallenge30Cooldown() {
    return GetIntValueAndroidIOS(
        CHALLENGE_30_COOLDOWN_ANDROID, CHALLENGE_30_COOLDOWN_IOS, CHALLENGE_30_COOLDOWN_ANDROID_DEFAULT, CHALLENGE_30_COOLDOWN_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopStarterPackSalePercent() {
    return GetIntValueAndroidIOS(
        SHOP_STARTER_SALE_PERCENT_ANDROID, SHOP_STARTER_SALE_PERCENT_IOS, SHOP_STARTER_SALE_PERCENT_ANDROID_DEFAULT, SHOP_STARTER_SALE_PERCENT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopStarterPackBulbAmount() {
    return GetIntValueAndroidIOS(
        SHOP_STARTER_BULB_AMOUNT_ANDROID, SHOP_STARTER_BULB_AMOUNT_IOS, SHOP_STARTER_BULB_AMOUNT_ANDROID_DEFAULT, SHOP_STARTER_BULB_AMOUNT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopStarterPackGemAmount() {
    return GetIntValueAndroidIOS(
        SHOP_STARTER_GEM_AMOUNT_ANDROID, SHOP_STARTER_GEM_AMOUNT_IOS, SHOP_STARTER_GEM_AMOUNT_ANDROID_DEFAULT, SHOP_STARTER_GEM_AMOUNT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopZerbPackSalePercent() {
    return GetIntValueAndroidIOS(
        SHOP_ZERB_SALE_PERCENT_ANDROID, SHOP_ZERB_SALE_PERCENT_IOS, SHOP_ZERB_SALE_PERCENT_ANDROID_DEFAULT, SHOP_ZERB_SALE_PERCENT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopZerbPackBulbAmount() {
    return GetIntValueAndroidIOS(
        SHOP_ZERB_BULB_AMOUNT_ANDROID, SHOP_ZERB_BULB_AMOUNT_IOS, SHOP_ZERB_BULB_AMOUNT_ANDROID_DEFAULT, SHOP_ZERB_BULB_AMOUNT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopZerbPackGemAmount() {
    return GetIntValueAndroidIOS(
        SHOP_ZERB_GEM_AMOUNT_ANDROID, SHOP_ZERB_GEM_AMOUNT_IOS, SHOP_ZERB_GEM_AMOUNT_ANDROID_DEFAULT, SHOP_ZERB_GEM_AMOUNT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopSupremePackSalePercent() {
    return GetIntValueAndroidIOS(
        SHOP_SUPREME_SALE_PERCENT_ANDROID, SHOP_SUPREME_SALE_PERCENT_IOS, SHOP_SUPREME_SALE_PERCENT_ANDROID_DEFAULT, SHOP_SUPREME_SALE_PERCENT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopSupremePackBulbAmount() {
    return GetIntValueAndroidIOS(
        SHOP_SUPREME_BULB_AMOUNT_ANDROID, SHOP_SUPREME_BULB_AMOUNT_IOS, SHOP_SUPREME_BULB_AMOUNT_ANDROID_DEFAULT, SHOP_SUPREME_BULB_AMOUNT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopSupremePackGemAmount() {
    return GetIntValueAndroidIOS(
        SHOP_SUPREME_GEM_AMOUNT_ANDROID, SHOP_SUPREME_GEM_AMOUNT_IOS, SHOP_SUPREME_GEM_AMOUNT_ANDROID_DEFAULT, SHOP_SUPREME_GEM_AMOUNT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopGeniusPackSalePercent() {
    return GetIntValueAndroidIOS(
        SHOP_GENIUS_SALE_PERCENT_ANDROID, SHOP_GENIUS_SALE_PERCENT_IOS, SHOP_GENIUS_SALE_PERCENT_ANDROID_DEFAULT, SHOP_GENIUS_SALE_PERCENT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopGeniusPackBulbAmount() {
    return GetIntValueAndroidIOS(
        SHOP_GENIUS_BULB_AMOUNT_ANDROID, SHOP_GENIUS_BULB_AMOUNT_IOS, SHOP_GENIUS_BULB_AMOUNT_ANDROID_DEFAULT, SHOP_GENIUS_BULB_AMOUNT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopGeniusPackGemAmount() {
    return GetIntValueAndroidIOS(
        SHOP_GENIUS_GEM_AMOUNT_ANDROID, SHOP_GENIUS_GEM_AMOUNT_IOS, SHOP_GENIUS_GEM_AMOUNT_ANDROID_DEFAULT, SHOP_GENIUS_GEM_AMOUNT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopPack1SalePercent() {
    return GetIntValueAndroidIOS(
        SHOP_PACK1_SALE_PERCENT_ANDROID, SHOP_PACK1_SALE_PERCENT_IOS, SHOP_PACK1_SALE_PERCENT_ANDROID_DEFAULT, SHOP_PACK1_SALE_PERCENT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopPack1BulbAmount() {
    return GetIntValueAndroidIOS(
        SHOP_PACK1_BULB_AMOUNT_ANDROID, SHOP_PACK1_BULB_AMOUNT_IOS, SHOP_PACK1_BULB_AMOUNT_ANDROID_DEFAULT, SHOP_PACK1_BULB_AMOUNT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopPack2SalePercent() {
    return GetIntValueAndroidIOS(
        SHOP_PACK2_SALE_PERCENT_ANDROID, SHOP_PACK2_SALE_PERCENT_IOS, SHOP_PACK2_SALE_PERCENT_ANDROID_DEFAULT, SHOP_PACK2_SALE_PERCENT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopPack2BulbAmount() {
    return GetIntValueAndroidIOS(
        SHOP_PACK2_BULB_AMOUNT_ANDROID, SHOP_PACK2_BULB_AMOUNT_IOS, SHOP_PACK2_BULB_AMOUNT_ANDROID_DEFAULT, SHOP_PACK2_BULB_AMOUNT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopPack3SalePercent() {
    return GetIntValueAndroidIOS(
        SHOP_PACK3_SALE_PERCENT_ANDROID, SHOP_PACK3_SALE_PERCENT_IOS, SHOP_PACK3_SALE_PERCENT_ANDROID_DEFAULT, SHOP_PACK3_SALE_PERCENT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopPack3BulbAmount() {
    return GetIntValueAndroidIOS(
        SHOP_PACK3_BULB_AMOUNT_ANDROID, SHOP_PACK3_BULB_AMOUNT_IOS, SHOP_PACK3_BULB_AMOUNT_ANDROID_DEFAULT, SHOP_PACK3_BULB_AMOUNT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopPack4SalePercent() {
    return GetIntValueAndroidIOS(
        SHOP_PACK4_SALE_PERCENT_ANDROID, SHOP_PACK4_SALE_PERCENT_IOS, SHOP_PACK4_SALE_PERCENT_ANDROID_DEFAULT, SHOP_PACK4_SALE_PERCENT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopPack4BulbAmount() {
    return GetIntValueAndroidIOS(
        SHOP_PACK4_BULB_AMOUNT_ANDROID, SHOP_PACK4_BULB_AMOUNT_IOS, SHOP_PACK4_BULB_AMOUNT_ANDROID_DEFAULT, SHOP_PACK4_BULB_AMOUNT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopPack21SalePercent() {
    return GetIntValueAndroidIOS(
        SHOP_PACK21_SALE_PERCENT_ANDROID, SHOP_PACK21_SALE_PERCENT_IOS, SHOP_PACK21_SALE_PERCENT_ANDROID_DEFAULT, SHOP_PACK21_SALE_PERCENT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopPack21GemAmount() {
    return GetIntValueAndroidIOS(
        SHOP_PACK21_GEM_AMOUNT_ANDROID, SHOP_PACK21_GEM_AMOUNT_IOS, SHOP_PACK21_GEM_AMOUNT_ANDROID_DEFAULT, SHOP_PACK21_GEM_AMOUNT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopPack22SalePercent() {
    return GetIntValueAndroidIOS(
        SHOP_PACK22_SALE_PERCENT_ANDROID, SHOP_PACK22_SALE_PERCENT_IOS, SHOP_PACK22_SALE_PERCENT_ANDROID_DEFAULT, SHOP_PACK22_SALE_PERCENT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopPack22GemAmount() {
    return GetIntValueAndroidIOS(
        SHOP_PACK22_GEM_AMOUNT_ANDROID, SHOP_PACK22_GEM_AMOUNT_IOS, SHOP_PACK22_GEM_AMOUNT_ANDROID_DEFAULT, SHOP_PACK22_GEM_AMOUNT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopPack23SalePercent() {
    return GetIntValueAndroidIOS(
        SHOP_PACK23_SALE_PERCENT_ANDROID, SHOP_PACK23_SALE_PERCENT_IOS, SHOP_PACK23_SALE_PERCENT_ANDROID_DEFAULT, SHOP_PACK23_SALE_PERCENT_IOS_DEFAULT);
}

int FirebaseRemoteConfigController::GetShopPack23GemAmount() {
    return GetIntValueAndroidIOS(
        SHOP_PACK23_GEM_AMOUNT_ANDROID, SHOP_PACK23_GEM_AMOUNT_IOS, SHOP_PACK23_GEM_AMOUNT_ANDROID_DEFAULT, SHOP_PACK23_GEM_AMOUNT_IOS_DEFAULT);
}

ZERBIN_ENGINE_SYSTEM(FirebaseRemoteConfigController, [] { FirebaseRemoteConfigController::IsReady = false; }, {})
