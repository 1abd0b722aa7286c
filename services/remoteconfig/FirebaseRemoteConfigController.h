#pragma once
// The game's tunable numbers and switches, read from the remote-configuration service at each
// call. The settings are one table (RemoteConfigSettings.h): key, type, coded default,
// platform suffix and, for amounts, the range they must lie in. Platform-specific settings have
// an Android key ("_android") and a key of the other platform ("_ios"), of which this build
// reads only the Android key. A key without any value reads as empty text, so an int setting
// then answers its coded default, a bool setting false and a text setting empty text; a
// failing read or a value that does not convert gives the coded default, and so does an
// amount outside its range (with a warning, once per key and value). Getters never wait for
// the configuration chain and never throw.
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
    // The in-app defaults registered with the service at start.
    static std::map<std::string, platform::ConfigDefault> InAppDefaults();

    static engine::Task<> CheckDependencies();
    static engine::Task<> InitializeFirebase();
    static engine::Task<> FetchDataAsync();
    static engine::Task<> FetchContinuation(engine::Task<> fetchTask);
    static void FetchComplete(const engine::Task<>& fetchTask);
    static engine::Task<> ActivateFetched();
};
