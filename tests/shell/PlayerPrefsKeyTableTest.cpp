// Every key the saved-state manager owns: its stored form, its default on a fresh install,
// and that its write is saved at once.
#include <functional>
#include <ostream>
#include <string>

#include "foundation/storage/PlayerPrefsExtensions.h"
#include "state/SavedStateDateText.h"
#include "state/SavedStateDeviceLanguage.h"
#include "tests/shell/PlayerPrefsTestSupport.h"

namespace {

using P = PlayerPrefsManager;
using platform::SettingType;
using Tavio::TavioLibs::Utils::PlayerPrefsExtensions;

// Sealed values sit as strings under the key that StoredKey derives; the plain forms sit under the
// readable key itself, as an integer or a string.
enum class Form { Sealed, PlainInt, PlainString };

// Both overloads turn values into text so that rows of different types fit one table. An enum has
// to be cast to int first, as the language row does.
std::string Text(bool b) { return b ? "true" : "false"; }
std::string Text(int i) { return std::to_string(i); }
// Takes the getter as a plain function pointer, so the static Try functions pass directly. The
// text includes the local offset, so the expected +03:00 holds only while the fixture's 180
// minutes are in force.
std::string DateText(bool (*get)(P::DateTime&)) {
    P::DateTime value;
    return get(value) ? SavedStateDateText::Format(value) : "absent";
}

// One key's whole contract. The reads and writes are stored as functions because the table is
// built before any test runs, when the fixture has not yet installed a store.
struct KeyRow {
    std::string key;
    Form form;
    std::function<std::string()> read;
    std::string defaultValue;
    std::function<void()> write;
    std::string written;
    // Runs before the default is read. Rows whose key contains the current position need it; the
    // others keep this empty function.
    std::function<void()> setUp = [] {};
};

// GoogleTest finds this by argument lookup and prints the key in its messages; without it a row
// would appear as raw bytes.
void PrintTo(const KeyRow& row, std::ostream* os) { *os << row.key; }

// Each row is a separate test with its own empty store, so the default read cannot see what
// another row wrote.
class PlayerPrefsKeyTable : public prefstest::PlayerPrefsTest,
                            public ::testing::WithParamInterface<KeyRow> {};

TEST_P(PlayerPrefsKeyTable, FormDefaultAndSave) {
    const KeyRow& row = GetParam();
    // Must come before the save count is taken, since setting the position writes to the store
    // too.
    row.setUp();
    EXPECT_EQ(row.read(), row.defaultValue) << "default";

    // Taken after the default read, so the difference of one belongs to the write alone. A write
    // that forgot to save, or saved twice, fails here.
    const int savesBefore = store->SaveCount();
    row.write();
    EXPECT_EQ(store->SaveCount(), savesBefore + 1) << "the write saves once";
    EXPECT_EQ(row.read(), row.written);

    // Both possible places are checked: the value must be where its form says and must not also
    // lie under the other key. Moving a key from one form to the other therefore fails here until
    // its row is changed.
    const std::string sealedKey = PlayerPrefsExtensions::StoredKey(row.key);
    switch (row.form) {
        case Form::Sealed:
            EXPECT_TRUE(store->HasKey(sealedKey));
            EXPECT_EQ(store->TypeOf(sealedKey), SettingType::String);
            // A sealed value must leave no readable copy under its own name.
            EXPECT_FALSE(store->HasKey(row.key)) << "no plain key";
            break;
        case Form::PlainInt:
        case Form::PlainString:
            // The type is checked as well as the presence, so a boolean kept as an integer cannot
            // turn into a string unnoticed.
            EXPECT_EQ(store->TypeOf(row.key), row.form == Form::PlainInt ? SettingType::Int
                                                                         : SettingType::String);
            EXPECT_FALSE(store->HasKey(sealedKey));
            break;
    }
}

// Worked out once, while statics are initialised, from the locale the process starts with. The row
// reads the language again later, so a test that changes the locale has to restore it.
const std::string DEVICE_LANGUAGE =
    Text(static_cast<int>(SavedStateDeviceLanguage::Current()));
// Like the language text above, this has to be defined before ROWS: statics in one source file are
// initialised from top to bottom, and ROWS copies both.
const std::function<void()> AT_POSITION_12 = [] { P::SetCurrentLevel(12); };

// Order in a row: key, form, read, default, write, expected text, optional setup. Balances start
// at 50, hence 75 after adding 25 and 0 after removing 50. Item keys join character, category and,
// for purchases, the item name, as in bought_item_LilyShirtsred. Hint and level-end keys take 12
// from the current position, while the skip and like calls receive it as an argument.
const KeyRow ROWS[] = {
    {"current_level", Form::Sealed, [] { return Text(P::CurrentLevel()); }, "1",
     [] { P::SetCurrentLevel(7); }, "7"},
    {"reached_level", Form::Sealed, [] { return Text(P::ReachedLevel()); }, "1",
     [] { P::IncreaseReachedLevel(); }, "2"},
    {"coin_count", Form::Sealed, [] { return Text(P::CoinCount()); }, "50",
     [] { P::AddCoin(25); }, "75"},
    {"gem_count", Form::Sealed, [] { return Text(P::GemCount()); }, "50",
     [] { P::RemoveGem(50); }, "0"},
    {"play_count", Form::Sealed, [] { return Text(P::PlayCount()); }, "0",
     [] { P::IncreasePlayCount(); }, "1"},
    {"current_language", Form::Sealed,
     [] { return Text(static_cast<int>(P::GetCurrentLanguage())); }, DEVICE_LANGUAGE,
     [] { P::SetCurrentLanguage(P::CustomSystemLanguage::Malay); }, "1000"},
    {"ads_removed", Form::Sealed, [] { return Text(P::IsAdsRemoved()); }, "false",
     [] { P::RemoveAds(); }, "true"},
    {"vip_active", Form::Sealed, [] { return Text(P::IsVIP()); }, "false",
     [] { P::SetIsVIP(true); }, "true"},
    {"bought_item_LilyShirtsred", Form::Sealed,
     [] { return Text(P::IsItemBought(Characters::Lily, Categories::Shirts, "red")); }, "false",
     [] { P::BuyItem(Characters::Lily, Categories::Shirts, "red"); }, "true"},
    {"levelend_gem_given_12", Form::Sealed, [] { return Text(P::LevelEndGemGiven()); }, "false",
     [] { P::SetLevelEndGemGiven(true); }, "true", AT_POSITION_12},
    {"adjust_reach_level_20", Form::Sealed,
     [] { return Text(P::IsAdjustReachLevelEventSent(20)); }, "false",
     [] { P::SetAdjustReachLevelEventSent(20); }, "true"},
    {"current_item_JennyShirts", Form::PlainString,
     [] { return P::GetCurrentItemName(Characters::Jenny, Categories::Shirts); }, "standard",
     [] { P::SetCurrentItem(Characters::Jenny, Categories::Shirts, "shirt_1"); }, "shirt_1"},
    {"sound_on", Form::PlainInt, [] { return Text(P::SoundOn()); }, "true",
     [] { P::SetSoundOn(false); }, "false"},
    {"music_on", Form::PlainInt, [] { return Text(P::MusicOn()); }, "true",
     [] { P::SetMusicOn(false); }, "false"},
    {"notif_on", Form::PlainInt, [] { return Text(P::NotifOn()); }, "true",
     [] { P::SetNotifOn(false); }, "false"},
    {"facebook_claimed", Form::PlainInt, [] { return Text(P::FacebookClaimed()); }, "false",
     [] { P::SetFacebookClaimed(true); }, "true"},
    {"instagram_claimed", Form::PlainInt, [] { return Text(P::InstagramClaimed()); }, "false",
     [] { P::SetInstagramClaimed(true); }, "true"},
    {"twitter_claimed", Form::PlainInt, [] { return Text(P::TwitterClaimed()); }, "false",
     [] { P::SetTwitterClaimed(true); }, "true"},
    {"tiktok_claimed", Form::PlainInt, [] { return Text(P::TiktokClaimed()); }, "false",
     [] { P::SetTiktokClaimed(true); }, "true"},
    {"hint_unlocked_12_3", Form::PlainInt, [] { return Text(P::GetHintUnlock(3)); }, "false",
     [] { P::SetHintUnlock(3); }, "true", AT_POSITION_12},
    {"level_skipped_12", Form::PlainInt, [] { return Text(P::IsLevelSkipped(12)); }, "false",
     [] { P::SkipLevel(12); }, "true"},
    {"level_liked_12", Form::PlainInt, [] { return Text(P::IsLevelLiked(12)); }, "false",
     [] { P::LikeLevel(12); }, "true"},
    {"level_disliked_12", Form::PlainInt, [] { return Text(P::IsLevelDisliked(12)); }, "false",
     [] { P::DislikeLevel(12); }, "true"},
    {"limited_time_ads_offer_start_time", Form::PlainString,
     [] { return DateText(P::TryGetLimitedTimeAdsOfferStartTime); }, "absent",
     [] { P::SetLimitedTimeAdsOfferStartTime(prefstest::T0); }, "2024-03-05T14:07:09+03:00"},
    {"limited_time_bulb_offer_start_time", Form::PlainString,
     [] { return DateText(P::TryGetLimitedTimeBulbOfferStartTime); }, "absent",
     [] { P::SetLimitedTimeBulbOfferStartTime(prefstest::T0); }, "2024-03-05T14:07:09+03:00"},
    {"vip_weekly_gift_last_time", Form::PlainString,
     [] { return DateText(P::TryGetVIPWeeklyGiftLastTime); }, "absent",
     [] { P::SetVIPWeeklyGiftLastTime(prefstest::T0); }, "2024-03-05T14:07:09+03:00"},
};

// The last argument names each test after its key, so a failing key can be picked with a filter.
// GoogleTest needs these names to be unique, so a key may have only one row.
INSTANTIATE_TEST_SUITE_P(Keys, PlayerPrefsKeyTable, ::testing::ValuesIn(ROWS),
                         [](const auto& info) {
                             std::string name = info.param.key;
                             // Test names may hold only letters, digits and underscores, so a dot
                             // in a key is replaced.
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return name;
                         });

}  // namespace
