// The saved-state manager's rules: spending, the reached position, events after the save,
// saturating balances, marks, hints, claims, items, and damaged sealed values.
#include <climits>
#include <functional>

#include "engine/Log.h"
#include "foundation/storage/PlayerPrefsExtensions.h"
#include "state/SavedStateDeviceLanguage.h"
#include "tests/shell/PlayerPrefsTestSupport.h"

namespace {

using P = PlayerPrefsManager;
using Language = P::CustomSystemLanguage;
using Tavio::TavioLibs::Utils::PlayerPrefsExtensions;
using prefstest::PlayerPrefsTest;

TEST_F(PlayerPrefsTest, SpendingNeedsTheWholeAmount) {
    // Coins and gems share the same spending rules, so one body runs for both. The event is held
    // by reference because the listener has to be added to the manager's own object.
    struct Currency {
        const char* name;
        std::function<void(int)> add;
        std::function<bool(int)> remove;
        std::function<int()> balance;
        engine::Event<>& removed;
    };
    const Currency currencies[] = {
        {"coins", P::AddCoin, P::RemoveCoin, P::CoinCount, P::CoinRemovedEvent},
        {"gems", P::AddGem, P::RemoveGem, P::GemCount, P::GemRemovedEvent},
    };
    for (const auto& c : currencies) {
        SCOPED_TRACE(c.name);
        // Brings the balance to 24 whatever it was: from the default of 50 this adds -26.
        c.add(24 - c.balance());
        int raised = 0;
        const auto id = c.removed.Add([&] { ++raised; });
        // Counted after the balance is set up. A refused spend must then change nothing: no save,
        // no event, the same 24.
        const int saves = store->SaveCount();
        EXPECT_FALSE(c.remove(25));
        EXPECT_EQ(c.balance(), 24);
        EXPECT_EQ(raised, 0);
        EXPECT_EQ(store->SaveCount(), saves);
        // 24 + 1 = 25 is exactly the price, so this pins the boundary: spending the full balance
        // is allowed and leaves zero.
        c.add(1);
        EXPECT_TRUE(c.remove(25));
        EXPECT_EQ(c.balance(), 0);
        EXPECT_EQ(raised, 1);
        // The listener refers to a local of this iteration, so it must go before that local does.
        c.removed.Remove(id);
    }
}

TEST_F(PlayerPrefsTest, EventsAreRaisedAfterTheSave) {
    struct Case {
        const char* name;
        engine::Event<>& event;
        std::function<void()> operation;
        std::function<bool()> stored;
    };
    // The cases share one store and depend on their order: AddCoin lifts 50 to 55, and RemoveCoin
    // then expects 50 again. The gem cases work the same way.
    const Case cases[] = {
        {"AddCoin", P::CoinAddedEvent, [] { P::AddCoin(5); }, [] { return P::CoinCount() == 55; }},
        {"RemoveCoin", P::CoinRemovedEvent, [] { P::RemoveCoin(5); },
         [] { return P::CoinCount() == 50; }},
        {"AddGem", P::GemAddedEvent, [] { P::AddGem(5); }, [] { return P::GemCount() == 55; }},
        {"RemoveGem", P::GemRemovedEvent, [] { P::RemoveGem(5); },
         [] { return P::GemCount() == 50; }},
        {"RemoveAds", P::AdsRemovedEvent, [] { P::RemoveAds(); }, [] { return P::IsAdsRemoved(); }},
        {"SetIsVIP", P::VIPSubscribedEvent, [] { P::SetIsVIP(true); }, [] { return P::IsVIP(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int savesBefore = store->SaveCount();
        int calls = 0;
        // The checks run inside the listener, at the moment of the event. The save must already be
        // counted and the getter must return the new value, so a listener can read the state it is
        // told about.
        const auto id = c.event.Add([&] {
            ++calls;
            EXPECT_EQ(store->SaveCount(), savesBefore + 1);
            EXPECT_TRUE(c.stored());
        });
        c.operation();
        // Without this an event that was never raised would pass, as the checks above would not
        // run.
        EXPECT_EQ(calls, 1);
        c.event.Remove(id);
    }
    // Ending the subscription is stored but raises nothing; the event stands for a subscription
    // only. IsVIP was true from the last case, so the change is real.
    int vip = 0;
    P::VIPSubscribedEvent.Add([&] { ++vip; });
    P::SetIsVIP(false);
    EXPECT_EQ(vip, 0);
    EXPECT_FALSE(P::IsVIP());
}

TEST_F(PlayerPrefsTest, BalancesSaturateInsteadOfOverflowing) {
    // With the starting 50 this lands on INT_MAX - 1, one below the limit, so the next addition of
    // 5 has to clamp.
    P::AddCoin(INT_MAX - 50 - 1);
    EXPECT_EQ(P::CoinCount(), INT_MAX - 1);
    P::AddCoin(5);
    EXPECT_EQ(P::CoinCount(), INT_MAX);
    P::AddCoin(INT_MAX);
    EXPECT_EQ(P::CoinCount(), INT_MAX);
    // The amount is below the balance, so the spend is accepted; 50 - INT_MIN exceeds INT_MAX and
    // clamps there.
    EXPECT_TRUE(P::RemoveGem(INT_MIN));  // removing a negative amount adds
    EXPECT_EQ(P::GemCount(), INT_MAX);
    // The first addition gives INT_MAX + INT_MIN = -1, the second would fall below INT_MIN and
    // clamps. Adding, unlike spending, can take a balance below zero.
    P::AddGem(INT_MIN);
    P::AddGem(INT_MIN);
    EXPECT_EQ(P::GemCount(), INT_MIN);
}

TEST_F(PlayerPrefsTest, ReachedLevelRisesOnlyFromTheHighestPosition) {
    struct Case {
        int current, reached;
        bool rises;
        int after;
    };
    // At 7 of 9 an earlier level is being played, so nothing rises. At 300 the last step to 301 is
    // allowed; at 301 there is no further level.
    for (const Case& c : {Case{7, 9, false, 9}, Case{300, 300, true, 301},
                          Case{301, 301, false, 301}, Case{1, 1, true, 2}}) {
        SCOPED_TRACE(testing::Message() << c.current << "/" << c.reached);
        P::SetCurrentLevel(c.current);
        // Written through the storage helper because the manager's own call can only raise the
        // value by one from the current position.
        PlayerPrefsExtensions::SetToPlayerPrefs(c.reached, "reached_level");
        // Counted after both setup writes, so a refused rise must show no save at all.
        const int saves = store->SaveCount();
        EXPECT_EQ(P::IncreaseReachedLevel(), c.rises);
        EXPECT_EQ(P::ReachedLevel(), c.after);
        EXPECT_EQ(store->SaveCount(), saves + (c.rises ? 1 : 0));
    }
    // The level count is the ceiling behind the 301 case; if it changes, the cases around it have
    // to move too.
    EXPECT_EQ(P::GetLevelCountForCurrentLanguage(), 301);
}

TEST_F(PlayerPrefsTest, MarksCountOnlyTheValueOne) {
    P::LikeLevel(12);
    EXPECT_EQ(store->GetInt("level_liked_12"), 1);
    // A stored 2 does not count as a mark: the getter compares with one and does not test for
    // nonzero.
    store->SetInt("level_liked_13", 2);
    EXPECT_FALSE(P::IsLevelLiked(13));
    store->SetInt("level_disliked_4", 1);
    EXPECT_TRUE(P::IsLevelDisliked(4));
}

TEST_F(PlayerPrefsTest, SkipMarkIsDeletedOnlyWhenPresent) {
    // Three calls, two saves: removing an absent mark does not save, while setting it and then
    // removing it save once each.
    const int saves = store->SaveCount();
    P::RemoveSkipLevelEntry(5);
    EXPECT_EQ(store->SaveCount(), saves);
    P::SkipLevel(5);
    EXPECT_TRUE(P::IsLevelSkipped(5));
    P::RemoveSkipLevelEntry(5);
    // The key itself is gone, not set to zero.
    EXPECT_FALSE(store->HasKey("level_skipped_5"));
    EXPECT_EQ(store->SaveCount(), saves + 2);
}

TEST_F(PlayerPrefsTest, HintsBelongToTheCurrentPosition) {
    P::SetCurrentLevel(12);
    P::SetHintUnlock(3);
    EXPECT_EQ(store->GetInt("hint_unlocked_12_3"), 1);
    EXPECT_TRUE(P::GetHintUnlock(3));
    EXPECT_FALSE(P::GetHintUnlock(2));
    // The position is part of the key, so hint 3 at level 13 looks for hint_unlocked_13_3 and
    // finds nothing, while the one for level 12 stays stored.
    P::SetCurrentLevel(13);
    EXPECT_FALSE(P::GetHintUnlock(3));
}

TEST_F(PlayerPrefsTest, AnyStoredClaimCountsAsClaimed) {
    P::SetFacebookClaimed(false);
    // The fallback of -1 tells a stored zero from an absent key. The zero is there, and the claim
    // still reads as made.
    EXPECT_EQ(store->GetInt("facebook_claimed", -1), 0);
    EXPECT_TRUE(P::FacebookClaimed());
}

TEST_F(PlayerPrefsTest, DefaultItemsCountAsBought) {
    const prefstest::TestItem standard(Characters::DrWorry, Categories::Hats, "standard", true);
    const prefstest::TestItem red(Characters::Lily, Categories::Shirts, "red", false);
    EXPECT_TRUE(P::IsItemBought(standard));
    // The default flag lives in the item object. The overload that takes names has only the store
    // to go by, so it answers false for the same item.
    EXPECT_FALSE(P::IsItemBought(Characters::DrWorry, Categories::Hats, "standard"));
    EXPECT_FALSE(P::IsItemBought(red));
    // Buying only records ownership. The item has a price of 10, yet the balance stays the same,
    // so the caller has to take the payment.
    const int coins = P::CoinCount();
    P::BuyItem(red);
    EXPECT_TRUE(P::IsItemBought(red));
    EXPECT_TRUE(P::IsItemBought(Characters::Lily, Categories::Shirts, "red"));
    EXPECT_EQ(P::CoinCount(), coins);
    P::SetCurrentItem(red);
    EXPECT_EQ(store->GetString("current_item_LilyShirts"), "red");
}

TEST_F(PlayerPrefsTest, LanguageDefaultsToTheDeviceLanguage) {
    const char* saved = std::getenv("LC_ALL");
    // Copied at once, because the pointer from getenv may no longer be valid after setenv.
    const std::string before = saved ? saved : "";
    ::setenv("LC_ALL", "tr_TR.UTF-8", 1);
    // The device language is looked up at the time of the call while nothing is stored; after
    // SetCurrentLanguage the stored choice wins.
    EXPECT_EQ(P::GetCurrentLanguage(), Language::Turkish);
    P::SetCurrentLanguage(Language::Greek);
    EXPECT_EQ(P::GetCurrentLanguage(), Language::Greek);
    // The environment belongs to the whole process, so it is put back for later tests, and unset
    // again if it was unset before.
    if (saved) ::setenv("LC_ALL", before.c_str(), 1); else ::unsetenv("LC_ALL");
}

TEST(SavedStateDeviceLanguage, FromLocaleNames) {
    // Both separators work, and encoding or modifier suffixes do not matter. For Chinese the
    // region or script decides: TW and Hant give the traditional form. Malay has its own enum
    // value, yet ms_MY still maps to Unknown.
    const std::pair<const char*, Language> cases[] = {
        {"tr_TR.UTF-8", Language::Turkish},   {"pt-BR", Language::Portuguese},
        {"zh_CN.UTF-8", Language::ChineseSimplified}, {"zh_TW", Language::ChineseTraditional},
        {"zh-Hant-HK", Language::ChineseTraditional}, {"hu_HU", Language::Hungarian},
        {"nb_NO", Language::Norwegian},        {"sr_RS@latin", Language::SerboCroatian},
        {"C", Language::English},              {"POSIX", Language::English},
        {"ms_MY", Language::Unknown},          {"sw_KE", Language::Unknown},
    };
    for (const auto& [name, language] : cases) {
        EXPECT_EQ(SavedStateDeviceLanguage::FromLocaleName(name), language) << name;
    }
    // Both spellings must stay the same value, so code using either one agrees on the stored
    // number.
    EXPECT_EQ(Language::Hugarian, Language::Hungarian);
    EXPECT_EQ(static_cast<int>(Language::Malay), 1000);
}

TEST_F(PlayerPrefsTest, DamagedSealedValueReadsAsDefaultAndStays) {
    const std::string key = PlayerPrefsExtensions::StoredKey("coin_count");
    // Puts text that cannot be opened where the sealed coin count belongs. The read falls back to
    // 50 and logs an error naming the readable key, but leaves the text in place.
    store->SetString(key, "written by other code");
    engine::LogCapture log;
    EXPECT_EQ(P::CoinCount(), 50);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"coin_count\""));
    EXPECT_EQ(store->GetString(key), "written by other code");
    // 51 is more than the fallback balance of 50, so the spend is refused and writes nothing over
    // the damaged value.
    EXPECT_FALSE(P::RemoveCoin(51));
    EXPECT_EQ(store->GetString(key), "written by other code");

    store->SetString(PlayerPrefsExtensions::StoredKey("play_count"), "AAAAAAAA");
    // A successful write does replace a damaged value: counting starts from the default 0 and
    // stores 1.
    P::IncreasePlayCount();
    EXPECT_EQ(P::PlayCount(), 1);
    // A properly sealed integer under a boolean key is rejected as the wrong type; the 1 is not
    // converted to true.
    store->SetString(PlayerPrefsExtensions::StoredKey("ads_removed"),
                     *Tavio::TavioLibs::Utils::SerializationExtensions::Serialize(1));
    EXPECT_FALSE(P::IsAdsRemoved());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"ads_removed\""));
}

}  // namespace
