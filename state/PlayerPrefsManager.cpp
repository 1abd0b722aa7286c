/*
 * Reads and writes the player's saved values through the current settings store. Sealed values
 * pass through ReadSealed and WriteSealed, plain ones go straight to the store, and both kinds of
 * write end in SaveStore. Balance and purchase changes then hand their event to Raise. The group
 * depth and the event queue are shared state: while a SaveGroup lives, SaveStore does nothing and
 * Raise only queues, until the outermost destructor saves and then invokes the queue.
 */
#include "state/PlayerPrefsManager.h"

#include "engine/audio/SoundManager.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <vector>

#include "engine/Log.h"
#include "foundation/storage/PlayerPrefsExtensions.h"
#include "platform/SettingsStore.h"
#include "state/SavedStateDateText.h"
#include "state/SavedStateDeviceLanguage.h"

namespace {

using Tavio::TavioLibs::Utils::PlayerPrefsExtensions;

// Every access checks once per store that its sealed entries open with the pass phrase in use.
platform::SettingsStore& Store() {
    // Fetched anew at each call, so a change of the current store is followed and the new one is
    // checked too.
    platform::SettingsStore& store = platform::SettingsStore::Current();
    PlayerPrefsExtensions::CheckStore(store);
    return store;
}

// Writes inside a save group are saved once, when the outermost group ends, and the events
// they raise wait for that save.
int g_groupDepth = 0;
// Holds addresses, so an event must outlive the group, as the static events of the class do. An
// event raised twice is queued twice: two AddCoin calls in a group give two CoinAddedEvent calls.
std::vector<engine::Event<>*> g_deferredEvents;

void SaveStore() {
    if (g_groupDepth == 0) Store().Save();
}

// Callers raise after their write returns, so a listener that reads the balance gets the new one;
// a write that throws raises nothing.
void Raise(engine::Event<>& event) {
    if (g_groupDepth > 0) g_deferredEvents.push_back(&event);
    else event.Invoke();
}

// A damaged entry is logged once, keeps its copy in the store and reads as its default.
template <class T>
T Damaged(const std::string& key, const std::string& reason, T defaultValue) {
    // StoredKey gives the name the sealed entry is kept under, while the log line shows the key
    // the caller used.
    if (Store().KeepDamaged(PlayerPrefsExtensions::StoredKey(key), reason))
        engine::Log::Error("Saved value \"" + key + "\" cannot be read and counts as its default: " +
                           reason);
    return defaultValue;
}

// A sealed value that does not open must not stop the game: it reads as its default, and the
// stored entry is kept apart before the key can be written again.
template <class T>
T ReadSealed(const std::string& key, T defaultValue) {
    // A missing entry has no type and goes on to the call below with the default; one of another
    // type than text is set apart before any attempt to open it.
    const auto type = Store().TypeOf(PlayerPrefsExtensions::StoredKey(key));
    if (type && *type != platform::SettingType::String)
        return Damaged(key, "the entry is not a text", defaultValue);
    try {
        return PlayerPrefsExtensions::GetFromPlayerPrefs<T>(key, defaultValue);
    } catch (const std::exception& e) {
        return Damaged(key, e.what(), defaultValue);
    }
}

// A play position outside 1 to MaxLevel is damaged as well.
int ReadPosition(const std::string& key) {
    // The default 1 lies in range, so a new player is not reported as damaged. With MaxLevel at
    // 301, a stored 301 is returned, while 0 or 302 goes to Damaged and reads as 1.
    const int position = ReadSealed(key, 1);
    if (position >= 1 && position <= PlayerPrefsManager::MaxLevel) return position;
    return Damaged(key, "the play position " + std::to_string(position) + " is outside 1 to " +
                            std::to_string(PlayerPrefsManager::MaxLevel),
                   1);
}

template <class T>
void WriteSealed(const std::string& key, const T& value) {
    PlayerPrefsExtensions::SetToPlayerPrefs(value, key);
    SaveStore();
}

void WritePlain(const std::string& key, int value) {
    Store().SetInt(key, value);
    SaveStore();
}

// Callers compute in long long, where the sum of two ints cannot overflow, and clamp here:
// 2147483640 + 100 becomes 2147483647.
int Saturated(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::string Suffixed(const char* prefix, int number) { return prefix + std::to_string(number); }

}  // namespace

// Progress.

PlayerPrefsManager::SaveGroup::SaveGroup() { ++g_groupDepth; }

PlayerPrefsManager::SaveGroup::~SaveGroup() {
    // An inner group only lowers the depth; the save and the queue are left to the outermost one.
    if (--g_groupDepth > 0) return;
    std::vector<engine::Event<>*> events;
    // Swapped out before anything runs, so the shared queue is empty again even if the save
    // throws, and a listener that opens its own group does not change the list being walked.
    events.swap(g_deferredEvents);
    // A destructor is noexcept by default, so an escaping exception would end the program. A
    // failed save skips all the queued events; a listener that throws stops the ones after it.
    try {
        Store().Save();
        for (engine::Event<>* event : events) event->Invoke();
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

int PlayerPrefsManager::CurrentLevel() { return ReadPosition(KEY_CURRENTLEVEL); }
void PlayerPrefsManager::SetCurrentLevel(int value) { WriteSealed(KEY_CURRENTLEVEL, value); }
int PlayerPrefsManager::ReachedLevel() { return ReadPosition(KEY_REACHEDLEVEL); }

bool PlayerPrefsManager::IncreaseReachedLevel() {
    // Progress rises only at the frontier: with both at 7 the reached position becomes 8, but
    // replaying 3 with 7 reached changes nothing and gives false.
    if (CurrentLevel() != ReachedLevel()) return false;
    // At 301 the next would be 302, past MaxLevel, so the last level gives false as well.
    if (static_cast<long long>(ReachedLevel()) + 1 > MaxLevel) return false;
    WriteSealed(KEY_REACHEDLEVEL, ReachedLevel() + 1);
    return true;
}

int PlayerPrefsManager::GetLevelCountForCurrentLanguage() { return MaxLevel; }

int PlayerPrefsManager::PlayCount() { return ReadSealed(KEY_PLAYCOUNT, 0); }

void PlayerPrefsManager::IncreasePlayCount() {
    try {
        WriteSealed(KEY_PLAYCOUNT, Saturated(static_cast<long long>(PlayCount()) + 1));
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    } catch (...) {
        engine::Log::Exception("IncreasePlayCount failed");
    }
}

// Currencies.

int PlayerPrefsManager::CoinCount() { return ReadSealed(KEY_COINCOUNT, COIN_AMOUNT); }
int PlayerPrefsManager::GemCount() { return ReadSealed(KEY_GEMCOUNT, COIN_AMOUNT); }

void PlayerPrefsManager::AddCoin(int amount) {
    // A new player starts from the default of 50, so adding 20 stores 70.
    WriteSealed(KEY_COINCOUNT, Saturated(static_cast<long long>(CoinCount()) + amount));
    Raise(CoinAddedEvent);
}

bool PlayerPrefsManager::RemoveCoin(int amount) {
    // Checked before any write, so a false leaves the balance alone and raises nothing; an amount
    // equal to the balance passes and leaves 0.
    if (CoinCount() < amount) return false;
    WriteSealed(KEY_COINCOUNT, Saturated(static_cast<long long>(CoinCount()) - amount));
    Raise(CoinRemovedEvent);
    return true;
}

void PlayerPrefsManager::AddGem(int amount) {
    WriteSealed(KEY_GEMCOUNT, Saturated(static_cast<long long>(GemCount()) + amount));
    Raise(GemAddedEvent);
}

bool PlayerPrefsManager::RemoveGem(int amount) {
    if (GemCount() < amount) return false;
    WriteSealed(KEY_GEMCOUNT, Saturated(static_cast<long long>(GemCount()) - amount));
    Raise(GemRemovedEvent);
    return true;
}

// Language.

PlayerPrefsManager::CustomSystemLanguage PlayerPrefsManager::GetCurrentLanguage() {
    // Asked at each call and never written here, so the language follows the device until one is
    // saved.
    const int device = static_cast<int>(SavedStateDeviceLanguage::Current());
    return static_cast<CustomSystemLanguage>(ReadSealed(KEY_CURRENTLANG, device));
}

void PlayerPrefsManager::SetCurrentLanguage(CustomSystemLanguage lang) {
    WriteSealed(KEY_CURRENTLANG, static_cast<int>(lang));
}

// Purchases.

bool PlayerPrefsManager::IsAdsRemoved() { return ReadSealed(KEY_ADSREMOVED, false); }

void PlayerPrefsManager::RemoveAds() {
    WriteSealed(KEY_ADSREMOVED, true);
    Raise(AdsRemovedEvent);
}

bool PlayerPrefsManager::IsVIP() { return ReadSealed(KEY_VIP, false); }

void PlayerPrefsManager::SetIsVIP(bool value) {
    WriteSealed(KEY_VIP, value);
    // Only true raises the event, and it does so even when the flag was already set; clearing is
    // stored silently.
    if (value) Raise(VIPSubscribedEvent);
}

// Wardrobe.

std::string PlayerPrefsManager::BoughtItemKey(Characters character, Categories cat,
                                              const std::string& name) {
    // The parts join without separators: Jenny, Shoes and an item named red give
    // bought_item_JennyShoesred. Renaming an item or changing what ToString returns would cut
    // players off from saved purchases.
    return KEY_BOUGHTITEM_PREFIX + ToString(character) + ToString(cat) + name;
}

std::string PlayerPrefsManager::CurrentItemKey(Characters character, Categories cat) {
    // No item name in the key, so each character and category has one entry and a new choice
    // replaces the old: current_item_LilyHats.
    return KEY_CURRENTITEM_PREFIX + ToString(character) + ToString(cat);
}

bool PlayerPrefsManager::IsItemBought(const IWearable& item) {
    if (item.IsDefault()) return true;
    return IsItemBought(item.Character(), item.Categorie(), item.Name());
}

bool PlayerPrefsManager::IsItemBought(Characters character, Categories cat,
                                      const std::string& name) {
    return ReadSealed(BoughtItemKey(character, cat, name), false);
}

void PlayerPrefsManager::BuyItem(const IWearable& item) {
    // Takes no payment; a caller that also removes gems can put both calls in one SaveGroup so
    // that they are saved together.
    BuyItem(item.Character(), item.Categorie(), item.Name());
}

void PlayerPrefsManager::BuyItem(Characters character, Categories cat, const std::string& name) {
    WriteSealed(BoughtItemKey(character, cat, name), true);
}

std::string PlayerPrefsManager::GetCurrentItemName(Characters character, Categories cat) {
    return Store().GetString(CurrentItemKey(character, cat), "standard");
}

void PlayerPrefsManager::SetCurrentItem(const IWearable& item) {
    SetCurrentItem(item.Character(), item.Categorie(), item.Name());
}

void PlayerPrefsManager::SetCurrentItem(Characters character, Categories cat,
                                        const std::string& name) {
    Store().SetString(CurrentItemKey(character, cat), name);
    SaveStore();
}

// Per-level marks.

bool PlayerPrefsManager::IsLevelSkipped(int levelNo) {
    return Store().GetInt(Suffixed(KEY_LEVELSKIPPED_PREFIX, levelNo), 0) == 1;
}
bool PlayerPrefsManager::IsLevelLiked(int levelNo) {
    return Store().GetInt(Suffixed(KEY_LEVELLIKED_PREFIX, levelNo), 0) == 1;
}
bool PlayerPrefsManager::IsLevelDisliked(int levelNo) {
    return Store().GetInt(Suffixed(KEY_LEVELDISLIKED_PREFIX, levelNo), 0) == 1;
}
void PlayerPrefsManager::SkipLevel(int levelNo) {
    WritePlain(Suffixed(KEY_LEVELSKIPPED_PREFIX, levelNo), 1);
}
void PlayerPrefsManager::LikeLevel(int levelNo) {
    WritePlain(Suffixed(KEY_LEVELLIKED_PREFIX, levelNo), 1);
}
void PlayerPrefsManager::DislikeLevel(int levelNo) {
    WritePlain(Suffixed(KEY_LEVELDISLIKED_PREFIX, levelNo), 1);
}

void PlayerPrefsManager::RemoveSkipLevelEntry(int levelNo) {
    const std::string key = Suffixed(KEY_LEVELSKIPPED_PREFIX, levelNo);
    if (!Store().HasKey(key)) return;
    Store().DeleteKey(key);
    SaveStore();
}

// Hints.

bool PlayerPrefsManager::GetHintUnlock(int index) {
    // Bound to the play position current at the call: index 2 at position 12 gives
    // hint_unlocked_12_2. The entry's presence counts, not its value, and SetHintUnlock must build
    // the same key.
    return Store().HasKey(Suffixed(KEY_HINTUNLOCKED_PREFIX, CurrentLevel()) + "_" +
                          std::to_string(index));
}

void PlayerPrefsManager::SetHintUnlock(int index) {
    WritePlain(Suffixed(KEY_HINTUNLOCKED_PREFIX, CurrentLevel()) + "_" + std::to_string(index),
               1);
}

// End-of-level gems and attribution milestones.

bool PlayerPrefsManager::LevelEndGemGiven() {
    // Also follows CurrentLevel, so the guard has to be read and set before the current position
    // moves on; afterwards another level's entry is used.
    return ReadSealed(Suffixed(KEY_LEVELENDGEMGIVEN_PREFIX, CurrentLevel()), false);
}

void PlayerPrefsManager::SetLevelEndGemGiven(bool value) {
    WriteSealed(Suffixed(KEY_LEVELENDGEMGIVEN_PREFIX, CurrentLevel()), value);
}

bool PlayerPrefsManager::IsAdjustReachLevelEventSent(int level) {
    return ReadSealed(Suffixed(KEY_ADJUSTREACHLEVEL_PREFIX, level), false);
}

void PlayerPrefsManager::SetAdjustReachLevelEventSent(int level) {
    WriteSealed(Suffixed(KEY_ADJUSTREACHLEVEL_PREFIX, level), true);
}

// Switches.

bool PlayerPrefsManager::SoundOn() { return Store().GetInt(KEY_SOUNDON, 1) == 1; }
void PlayerPrefsManager::SetSoundOn(bool value) {
    // The choice is stored before the sound changes. This switch acts on the SFX bus, while the
    // music switch acts on the playlists.
    WritePlain(KEY_SOUNDON, value ? 1 : 0);
    if (value) engine::SoundManager::UnmuteBus("SFX");
    else engine::SoundManager::MuteBus("SFX");
}
bool PlayerPrefsManager::MusicOn() { return Store().GetInt(KEY_MUSICON, 1) == 1; }
void PlayerPrefsManager::SetMusicOn(bool value) {
    WritePlain(KEY_MUSICON, value ? 1 : 0);
    if (value) engine::SoundManager::UnmuteAllPlaylists();
    else engine::SoundManager::MuteAllPlaylists();
}
bool PlayerPrefsManager::NotifOn() { return Store().GetInt(KEY_NOTIFON, 1) == 1; }
void PlayerPrefsManager::SetNotifOn(bool value) { WritePlain(KEY_NOTIFON, value ? 1 : 0); }

// Social bonuses.

bool PlayerPrefsManager::FacebookClaimed() { return Store().HasKey(KEY_FACEBOOKCLAIMED); }
void PlayerPrefsManager::SetFacebookClaimed(bool value) {
    WritePlain(KEY_FACEBOOKCLAIMED, value ? 1 : 0);
}
bool PlayerPrefsManager::InstagramClaimed() { return Store().HasKey(KEY_INSTAGRAMCLAIMED); }
void PlayerPrefsManager::SetInstagramClaimed(bool value) {
    WritePlain(KEY_INSTAGRAMCLAIMED, value ? 1 : 0);
}
bool PlayerPrefsManager::TwitterClaimed() { return Store().HasKey(KEY_TWITTERCLAIMED); }
void PlayerPrefsManager::SetTwitterClaimed(bool value) {
    WritePlain(KEY_TWITTERCLAIMED, value ? 1 : 0);
}
bool PlayerPrefsManager::TiktokClaimed() { return Store().HasKey(KEY_TIKTOKCLAIMED); }
void PlayerPrefsManager::SetTiktokClaimed(bool value) {
    WritePlain(KEY_TIKTOKCLAIMED, value ? 1 : 0);
}

// Dates.

void PlayerPrefsManager::SetDateTimeValue(const std::string& key, DateTime value) {
    Store().SetString(key, SavedStateDateText::Format(value));
    SaveStore();
}

bool PlayerPrefsManager::TryGetDateTimeValue(const std::string& key, DateTime& value) {
    const std::string text = Store().GetString(key, "");
    if (!text.empty()) {
        if (auto parsed = SavedStateDateText::Parse(text)) {
            value = *parsed;
            return true;
        }
    }
    // Reached for an absent stamp and for one that does not parse. The value is overwritten either
    // way, so callers need the result to tell a saved time from the current one.
    value = platform::WallClock::Now();
    return false;
}

void PlayerPrefsManager::SetLimitedTimeAdsOfferStartTime(DateTime value) {
    SetDateTimeValue(KEY_LIMITEDTIMEADSOFFERSTARTTIME, value);
}
void PlayerPrefsManager::SetLimitedTimeBulbOfferStartTime(DateTime value) {
    SetDateTimeValue(KEY_LIMITEDTIMEBULBOFFERSTARTTIME, value);
}
void PlayerPrefsManager::SetVIPWeeklyGiftLastTime(DateTime value) {
    SetDateTimeValue(KEY_VIPWEEKLYGIFTLASTTIME, value);
}
bool PlayerPrefsManager::TryGetLimitedTimeAdsOfferStartTime(DateTime& value) {
    return TryGetDateTimeValue(KEY_LIMITEDTIMEADSOFFERSTARTTIME, value);
}
bool PlayerPrefsManager::TryGetLimitedTimeBulbOfferStartTime(DateTime& value) {
    return TryGetDateTimeValue(KEY_LIMITEDTIMEBULBOFFERSTARTTIME, value);
}
bool PlayerPrefsManager::TryGetVIPWeeklyGiftLastTime(DateTime& value) {
    return TryGetDateTimeValue(KEY_VIPWEEKLYGIFTLASTTIME, value);
}
