/*
 * Runs a one-way start-up chain and answers typed reads that do not depend on its progress. Init
 * leads through the dependency check, registration of defaults, fetch and activation; a failed
 * dependency check or fetch ends it early and leaves IsReady false. Each public getter passes its
 * Setting to TextValue, IntValue or BoolValue, which finds the table row, builds the key, asks the
 * service and falls back to the row's coded default when the read throws. The state held here is
 * IsReady and the set of warnings already logged, and ResetRun clears both.
 */
#include "services/remoteconfig/FirebaseRemoteConfigController.h"

#include <mutex>
#include <set>
#include <utility>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "platform/ServiceSettings.h"
#include "services/remoteconfig/RemoteConfigSettings.h"

using platform::RemoteConfigService;
using namespace remoteconfig;

namespace {
constexpr const char* ANDROID_SUFFIX = "_android";
constexpr const char* IOS_SUFFIX = "_ios";

// Declared early because InAppDefaults needs it above its definition. Both unnamed namespaces in
// this source file are the same one, so this is the function defined further down.
std::string CodedText(const SettingRow& row);
}  // namespace

// The returned task is dropped, so a caller learns of the chain's success only through IsReady.
void FirebaseRemoteConfigController::Init() { CheckDependencies(); }

// First link of the chain. The remaining steps run only if the service reports its dependencies as
// available.
engine::Task<> FirebaseRemoteConfigController::CheckDependencies() {
    const platform::DependencyStatus status = co_await RemoteConfigService::CheckAndFixDependenciesAsync();
    if (status != platform::DependencyStatus::Available) {
        engine::Log::Error("Could not resolve all Firebase dependencies: " + platform::ToString(status));
        // Ending here means no defaults are registered and nothing is fetched, so IsReady stays
        // false. The getters can still be called.
        co_return;
    }
    RemoteConfigService::DefaultInstance();
    co_await InitializeFirebase();
}

// Builds the map from full key to default out of the rows marked inApp. Eight rows qualify at
// present and give nine entries, because rate_level is the one platform setting among them.
std::map<std::string, platform::ConfigDefault> FirebaseRemoteConfigController::InAppDefaults() {
    std::map<std::string, platform::ConfigDefault> defaults;
    for (const SettingRow& row : SETTINGS) {
        if (!row.inApp) continue;
        // Text defaults are looked up in the build settings, all others are widened to 64 bits. A
        // Bool row marked inApp would therefore be registered as the integer 0 or 1.
        const platform::ConfigDefault value =
            row.type == SettingType::Text ? platform::ConfigDefault{CodedText(row)}
                                          : platform::ConfigDefault{std::int64_t{row.codedDefault}};
        // For example, rate_level with default 4 becomes rate_level_android = 4 and rate_level_ios
        // = 4, while first_interstitial_level is stored once under its plain key.
        if (row.suffix == Suffix::Platform) {
            defaults.emplace(std::string(row.key) + ANDROID_SUFFIX, value);
            defaults.emplace(std::string(row.key) + IOS_SUFFIX, value);
        } else {
            defaults.emplace(row.key, value);
        }
    }
    return defaults;
}

// The ready message follows the registration of the defaults, so it is only logged once
// reads can see them; the fetch starts after it.
engine::Task<> FirebaseRemoteConfigController::InitializeFirebase() {
    engine::Log::Info("Initializing Firebase...");
    // Awaited so that the defaults are in place before the fetch begins. An exception here leaves
    // the coroutine, and the fetch is then never started.
    co_await RemoteConfigService::SetDefaultsAsync(InAppDefaults());
    engine::Log::Info("RemoteConfig configured and ready!");
    co_await FetchDataAsync();
}

// A cache expiration of zero: values are always requested from the server.
engine::Task<> FirebaseRemoteConfigController::FetchDataAsync() {
    // Not a coroutine itself: it hands back the continuation's task, so awaiting it waits for the
    // fetch and for FetchComplete.
    return FetchContinuation(RemoteConfigService::FetchAsync(0));
}

// The task is taken by value so that the coroutine frame owns it while suspended. A reference
// would dangle, since the argument is a temporary in FetchDataAsync.
engine::Task<> FirebaseRemoteConfigController::FetchContinuation(engine::Task<> fetchTask) {
    try {
        co_await fetchTask;
    } catch (...) {
        // The outcome is read from the configuration info, whatever the task says.
    }
    // Reached after a normal end and after an exception alike, so the status is examined in both
    // cases.
    FetchComplete(fetchTask);
}

// Decides from the service's last fetch status alone; only Success leads on to activation.
void FirebaseRemoteConfigController::FetchComplete(const engine::Task<>& /*fetchTask*/) {
    const platform::ConfigInfo info = RemoteConfigService::Info();
    switch (info.LastFetchStatus) {
        case platform::LastFetchStatus::Success:
            // The activation task is not awaited, so InitializeFirebase can finish before IsReady
            // turns true.
            ActivateFetched();
            break;
        case platform::LastFetchStatus::Failure:  // values stay as they were; no retry this run
        case platform::LastFetchStatus::Pending:
            break;
    }
}

engine::Task<> FirebaseRemoteConfigController::ActivateFetched() {
    co_await RemoteConfigService::ActivateAsync();
    // Set only after the activation has completed. If the await throws, this line is skipped and
    // the flag stays false.
    IsReady = true;
}

namespace {

// The key this build reads: a platform setting's Android key.
std::string ReadKey(const SettingRow& row) {
    // Thus rate_level is read as rate_level_android, and twitter_id is read unchanged. The suffix
    // must match the one InAppDefaults registers, or the default would not be found.
    return row.suffix == Suffix::Platform ? std::string(row.key) + ANDROID_SUFFIX : std::string(row.key);
}

// Meant for Text rows only: in the table every Int and Bool row has a null codedText.
std::string CodedText(const SettingRow& row) { return platform::ServiceSettings::Get(row.codedText); }

// Out-of-range values already reported this run, by key and value.
std::mutex g_warnedMutex;
// The set is created at first use. Callers must hold g_warnedMutex while they touch it, as
// WarnOutOfRange and ResetRun do.
std::set<std::pair<std::string, int>>& Warned() {
    static std::set<std::pair<std::string, int>> warned;
    return warned;
}

// Keeps a getter that is called often from flooding the log. A different bad value under the same
// key is a new pair and is reported again.
void WarnOutOfRange(const SettingRow& row, const std::string& key, int value) {
    {
        std::lock_guard lock(g_warnedMutex);
        // emplace reports false when the pair is already present. Testing and inserting in one
        // call under the lock lets only one of several threads log a given pair.
        if (!Warned().emplace(key, value).second) return;
    }
    // Logged after the lock is released, so other threads do not wait for the log. A
    // coin_gift_after_interstitial_android of -1 is reported as outside 0..1000000, with the coded
    // default 2 used.
    engine::Log::Warning("Remote setting " + key + " = " + std::to_string(value) + " is outside " +
                         std::to_string(row.range.min) + ".." + std::to_string(row.range.max) +
                         "; the coded default " + std::to_string(row.codedDefault) + " is used");
}

// Returns the service's text as it comes, even when empty; only an exception leads to the build
// setting's text.
std::string TextValue(Setting id) {
    const SettingRow& row = Row(id);
    try {
        return RemoteConfigService::GetValue(ReadKey(row)).StringValue();
    } catch (...) {
        return CodedText(row);
    }
}

// The 64-bit reading narrowed to its low 32 bits, then held to the setting's range.
int IntValue(Setting id) {
    const SettingRow& row = Row(id);
    const std::string key = ReadKey(row);
    int value;
    try {
        // Narrowing comes before the range check, so the check sees the wrapped number: 4294967301
        // (2^32 + 5) becomes 5. A value that cannot be converted throws and takes the coded
        // default without a warning.
        value = static_cast<std::int32_t>(RemoteConfigService::GetValue(key).LongValue());
    } catch (...) {
        return row.codedDefault;
    }
    // Both bounds are allowed values. For rewarded_bulb_amount (1..1000000), 1 is returned as it
    // is, while 0 is reported and answered with 20.
    if (value < row.range.min || value > row.range.max) {
        WarnOutOfRange(row, key, value);
        return row.codedDefault;
    }
    return value;
}

// Has no range check. When the read throws, the coded number decides: 1 for odeeo_show gives true,
// 0 for show_welcome_screen gives false.
bool BoolValue(Setting id) {
    const SettingRow& row = Row(id);
    try {
        return RemoteConfigService::GetValue(ReadKey(row)).BooleanValue();
    } catch (...) {
        return row.codedDefault != 0;
    }
}

// Returns the static state to its starting point, so that a new run does not inherit a true
// IsReady or suppressed warnings.
void ResetRun() {
    FirebaseRemoteConfigController::IsReady = false;
    std::lock_guard lock(g_warnedMutex);
    Warned().clear();
}

}  // namespace

std::string FirebaseRemoteConfigController::GetTwitterID() { return TextValue(Setting::TwitterId); }
std::string FirebaseRemoteConfigController::GetInstagramID() { return TextValue(Setting::InstagramId); }
std::string FirebaseRemoteConfigController::GetFacebookID() { return TextValue(Setting::FacebookId); }
std::string FirebaseRemoteConfigController::GetFacebookPageID() { return TextValue(Setting::FacebookPageId); }
std::string FirebaseRemoteConfigController::GetTiktokID() { return TextValue(Setting::TiktokId); }

int FirebaseRemoteConfigController::GetFirstInterstitialLevel() { return IntValue(Setting::FirstInterstitialLevel); }
int FirebaseRemoteConfigController::GetInterstitialCapInSeconds() { return IntValue(Setting::InterstitialCapInSeconds); }
int FirebaseRemoteConfigController::GetRateLevel() { return IntValue(Setting::RateLevel); }
// Limited to AMOUNT, so callers get a number from 1 to 1000000.
int FirebaseRemoteConfigController::GetRewardedBulbAmount() { return IntValue(Setting::RewardedBulbAmount); }
bool FirebaseRemoteConfigController::GetShowWelcomeScreen() { return BoolValue(Setting::ShowWelcomeScreen); }
int FirebaseRemoteConfigController::GetLilyCustOfferStartLevel() { return IntValue(Setting::LilyCustOfferStart); }
int FirebaseRemoteConfigController::GetLilyCustOfferInterval() { return IntValue(Setting::LilyCustOfferInterval); }
bool FirebaseRemoteConfigController::GetOdeeoShow() { return BoolValue(Setting::OdeeoShow); }
int FirebaseRemoteConfigController::GetFirstOdeeoLevel() { return IntValue(Setting::FirstOdeeoLevel); }
int FirebaseRemoteConfigController::GetOdeeoCap() { return IntValue(Setting::OdeeoCap); }
// Limited to GIFT: 0 passes through and switches the gift off, while a negative value gives 2.
int FirebaseRemoteConfigController::GetCoinGiftAfterInterstitial() { return IntValue(Setting::CoinGiftAfterInterstitial); }
// Read as an int and not as a bool, so callers can receive values other than 0 and 1.
int FirebaseRemoteConfigController::GetAdBreakScreenShow() { return IntValue(Setting::AdBreakScreenShow); }
int FirebaseRemoteConfigController::GetChallenge30StartLevel() { return IntValue(Setting::Challenge30StartLevel); }
int FirebaseRemoteConfigController::GetChallenge30LevelCnt() { return IntValue(Setting::Challenge30LevelCount); }
int FirebaseRemoteConfigController::GetChallenge30Duration() { return IntValue(Setting::Challenge30Duration); }
int FirebaseRemoteConfigController::GetChallenge30Cooldown() { return IntValue(Setting::Challenge30Cooldown); }

// The store getters use rows with the range ANY, so zero and negative values reach the caller
// unchanged.
int FirebaseRemoteConfigController::GetShopStarterPackSalePercent() { return IntValue(Setting::ShopStarterSalePercent); }
int FirebaseRemoteConfigController::GetShopStarterPackBulbAmount() { return IntValue(Setting::ShopStarterBulbAmount); }
int FirebaseRemoteConfigController::GetShopStarterPackGemAmount() { return IntValue(Setting::ShopStarterGemAmount); }
int FirebaseRemoteConfigController::GetShopZerbPackSalePercent() { return IntValue(Setting::ShopZerbSalePercent); }
int FirebaseRemoteConfigController::GetShopZerbPackBulbAmount() { return IntValue(Setting::ShopZerbBulbAmount); }
int FirebaseRemoteConfigController::GetShopZerbPackGemAmount() { return IntValue(Setting::ShopZerbGemAmount); }
int FirebaseRemoteConfigController::GetShopSupremePackSalePercent() { return IntValue(Setting::ShopSupremeSalePercent); }
int FirebaseRemoteConfigController::GetShopSupremePackBulbAmount() { return IntValue(Setting::ShopSupremeBulbAmount); }
int FirebaseRemoteConfigController::GetShopSupremePackGemAmount() { return IntValue(Setting::ShopSupremeGemAmount); }
int FirebaseRemoteConfigController::GetShopGeniusPackSalePercent() { return IntValue(Setting::ShopGeniusSalePercent); }
int FirebaseRemoteConfigController::GetShopGeniusPackBulbAmount() { return IntValue(Setting::ShopGeniusBulbAmount); }
int FirebaseRemoteConfigController::GetShopGeniusPackGemAmount() { return IntValue(Setting::ShopGeniusGemAmount); }
// Packs 1 to 4 have a sale percentage and a bulb amount, with no gem setting.
int FirebaseRemoteConfigController::GetShopPack1SalePercent() { return IntValue(Setting::ShopPack1SalePercent); }
int FirebaseRemoteConfigController::GetShopPack1BulbAmount() { return IntValue(Setting::ShopPack1BulbAmount); }
int FirebaseRemoteConfigController::GetShopPack2SalePercent() { return IntValue(Setting::ShopPack2SalePercent); }
int FirebaseRemoteConfigController::GetShopPack2BulbAmount() { return IntValue(Setting::ShopPack2BulbAmount); }
int FirebaseRemoteConfigController::GetShopPack3SalePercent() { return IntValue(Setting::ShopPack3SalePercent); }
int FirebaseRemoteConfigController::GetShopPack3BulbAmount() { return IntValue(Setting::ShopPack3BulbAmount); }
int FirebaseRemoteConfigController::GetShopPack4SalePercent() { return IntValue(Setting::ShopPack4SalePercent); }
int FirebaseRemoteConfigController::GetShopPack4BulbAmount() { return IntValue(Setting::ShopPack4BulbAmount); }
// Packs 21 to 23 have a sale percentage and a gem amount, with no bulb setting.
int FirebaseRemoteConfigController::GetShopPack21SalePercent() { return IntValue(Setting::ShopPack21SalePercent); }
int FirebaseRemoteConfigController::GetShopPack21GemAmount() { return IntValue(Setting::ShopPack21GemAmount); }
int FirebaseRemoteConfigController::GetShopPack22SalePercent() { return IntValue(Setting::ShopPack22SalePercent); }
int FirebaseRemoteConfigController::GetShopPack22GemAmount() { return IntValue(Setting::ShopPack22GemAmount); }
int FirebaseRemoteConfigController::GetShopPack23SalePercent() { return IntValue(Setting::ShopPack23SalePercent); }
int FirebaseRemoteConfigController::GetShopPack23GemAmount() { return IntValue(Setting::ShopPack23GemAmount); }

ZERBIN_ENGINE_SYSTEM(FirebaseRemoteConfigController, ResetRun, {})
