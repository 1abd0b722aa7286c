#pragma once
// All of the player's saved state: progress, currencies, language, purchases, wardrobe,
// switches, per-level marks and date stamps. Every getter reads the settings store at each
// call; every write saves the store at once (or with its save group). A value that does not
// read is logged once, kept apart in the store and read as its default. Counters, progress,
// language, purchases and reward guards are sealed in the storage envelope; switches, marks,
// worn items and dates are stored plainly.
#include <string>

#include "state/CharacterTypes.h"
#include "state/IWearable.h"
#include "engine/Event.h"
#include "localization/CustomSystemLanguage.h"
#include "platform/WallClock.h"

class PlayerPrefsManager {
public:
    using CustomSystemLanguage = DoredUvuraz::LocalizationSystem::Core::CustomSystemLanguage;
    using DateTime = platform::WallClock::TimePoint;

    // The number of levels.
    static inline int MaxLevel = 301;

    // Raised after the new value is stored and saved.
    static inline engine::Event<> CoinAddedEvent;
    static inline engine::Event<> CoinRemovedEvent;
    static inline engine::Event<> GemAddedEvent;
    static inline engine::Event<> GemRemovedEvent;
    static inline engine::Event<> AdsRemovedEvent;
    static inline engine::Event<> VIPSubscribedEvent;

    // Values that must change together: the writes made while a group is alive reach the
    // store's file in one save when the outermost group ends, and the events they raise follow
    // that save. A kill or a failed save never keeps one of them without the others.
    class SaveGroup {
    public:
        SaveGroup();
        ~SaveGroup();
        SaveGroup(const SaveGroup&) = delete;
        SaveGroup& operator=(const SaveGroup&) = delete;
    };

    // Progress (play positions, 1-based). A saved position outside 1 to MaxLevel is damaged
    // and reads as 1.
    static int CurrentLevel();
    static void SetCurrentLevel(int value);
    static int ReachedLevel();
    // Raises the reached position by one while the current one is the reached one, never past
    // MaxLevel; true when it rose.
    static bool IncreaseReachedLevel();
    static int GetLevelCountForCurrentLanguage();
    static int PlayCount();
    // Never fails: a failure is logged and the count stays.
    static void IncreasePlayCount();

    // Currencies. Adding saturates at the int range; removing more than the balance fails
    // with no change.
    static int CoinCount();
    static int GemCount();
    static void AddCoin(int amount);
    static bool RemoveCoin(int amount);
    static void AddGem(int amount);
    static bool RemoveGem(int amount);

    // The saved app language, the device's language when none is saved.
    static CustomSystemLanguage GetCurrentLanguage();
    static void SetCurrentLanguage(CustomSystemLanguage lang);

    // Purchases.
    static bool IsAdsRemoved();
    static void RemoveAds();
    static bool IsVIP();
    static void SetIsVIP(bool value);

    // Wardrobe.
    static bool IsItemBought(const IWearable& item);  // default items count as bought
    static bool IsItemBought(Characters character, Categories cat, const std::string& name);
    static void BuyItem(const IWearable& item);
    static void BuyItem(Characters character, Categories cat, const std::string& name);
    static std::string GetCurrentItemName(Characters character, Categories cat);
    static void SetCurrentItem(const IWearable& item);
    static void SetCurrentItem(Characters character, Categories cat, const std::string& name);

    // Per-level marks, by play position.
    static bool IsLevelSkipped(int levelNo);
    static bool IsLevelLiked(int levelNo);
    static bool IsLevelDisliked(int levelNo);
    static void SkipLevel(int levelNo);
    static void LikeLevel(int levelNo);
    static void DislikeLevel(int levelNo);
    static void RemoveSkipLevelEntry(int levelNo);

    // Hints of the current play position.
    static bool GetHintUnlock(int index);
    static void SetHintUnlock(int index);

    // The success screen's gem gift for the current play position.
    static bool LevelEndGemGiven();
    static void SetLevelEndGemGiven(bool value);

    // Attribution milestones.
    static bool IsAdjustReachLevelEventSent(int level);
    static void SetAdjustReachLevelEventSent(int level);

    // Switches (on unless switched off).
    static bool SoundOn();
    static void SetSoundOn(bool value);
    static bool MusicOn();
    static void SetMusicOn(bool value);
    static bool NotifOn();
    static void SetNotifOn(bool value);

    // Social bonuses: claimed once the key exists, whatever its value.
    static bool FacebookClaimed();
    static void SetFacebookClaimed(bool value);
    static bool InstagramClaimed();
    static void SetInstagramClaimed(bool value);
    static bool TwitterClaimed();
    static void SetTwitterClaimed(bool value);
    static bool TiktokClaimed();
    static void SetTiktokClaimed(bool value);

    // Date stamps. A stamp that is absent or does not read gives false and the current time.
    static void SetDateTimeValue(const std::string& key, DateTime value);
    static bool TryGetDateTimeValue(const std::string& key, DateTime& value);
    static void SetLimitedTimeAdsOfferStartTime(DateTime value);
    static void SetLimitedTimeBulbOfferStartTime(DateTime value);
    static void SetVIPWeeklyGiftLastTime(DateTime value);
    static bool TryGetLimitedTimeAdsOfferStartTime(DateTime& value);
    static bool TryGetLimitedTimeBulbOfferStartTime(DateTime& value);
    static bool TryGetVIPWeeklyGiftLastTime(DateTime& value);

    // Saved keys (tools and play scripts write progress through them).
    static constexpr int COIN_AMOUNT = 50;

    static constexpr const char* KEY_CURRENTLEVEL = "current_level";
    static constexpr const char* KEY_REACHEDLEVEL = "reached_level";
    static constexpr const char* KEY_COINCOUNT = "coin_count";
    static constexpr const char* KEY_GEMCOUNT = "gem_count";
    static constexpr const char* KEY_PLAYCOUNT = "play_count";
    static constexpr const char* KEY_CURRENTLANG = "current_language";
    static constexpr const char* KEY_ADSREMOVED = "ads_removed";
    static constexpr const char* KEY_VIP = "vip_active";
    static constexpr const char* KEY_BOUGHTITEM_PREFIX = "bought_item_";
    static constexpr const char* KEY_LEVELENDGEMGIVEN_PREFIX = "levelend_gem_given_";
    static constexpr const char* KEY_ADJUSTREACHLEVEL_PREFIX = "adjust_reach_level_";
    static constexpr const char* KEY_CURRENTITEM_PREFIX = "current_item_";
    static constexpr const char* KEY_SOUNDON = "sound_on";
    static constexpr const char* KEY_MUSICON = "music_on";
    static constexpr const char* KEY_NOTIFON = "notif_on";
    static constexpr const char* KEY_FACEBOOKCLAIMED = "facebook_claimed";
    static constexpr const char* KEY_INSTAGRAMCLAIMED = "instagram_claimed";
    static constexpr const char* KEY_TWITTERCLAIMED = "twitter_claimed";
    static constexpr const char* KEY_TIKTOKCLAIMED = "tiktok_claimed";
    static constexpr const char* KEY_HINTUNLOCKED_PREFIX = "hint_unlocked_";
    static constexpr const char* KEY_LEVELSKIPPED_PREFIX = "level_skipped_";
    static constexpr const char* KEY_LEVELLIKED_PREFIX = "level_liked_";
    static constexpr const char* KEY_LEVELDISLIKED_PREFIX = "level_disliked_";
    static constexpr const char* KEY_LIMITEDTIMEADSOFFERSTARTTIME =
        "limited_time_ads_offer_start_time";
    static constexpr const char* KEY_LIMITEDTIMEBULBOFFERSTARTTIME =
        "limited_time_bulb_offer_start_time";
    static constexpr const char* KEY_VIPWEEKLYGIFTLASTTIME = "vip_weekly_gift_last_time";

    static std::string BoughtItemKey(Characters character, Categories cat,
                                     const std::string& name);
    static std::string CurrentItemKey(Characters character, Categories cat);
};
