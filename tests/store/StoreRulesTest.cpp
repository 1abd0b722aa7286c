// The store's date and offer rules: the VIP offer's day text and the saved date stamps read back
// under every culture, unreadable values count as missing, timers stay within the offer's 24
// hours, offer marks count by presence, and the VIP button's daily offer and weekly gift.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/Culture.h"
#include "engine/Fields.h"
#include "engine/Scene.h"
#include "platform/WallClock.h"
#include "store/LimitedTimeOffers.h"
#include "store/OfferManager.h"
#include "store/OfferMarks.h"
#include "store/StoreTime.h"
#include "store/VIPButton.h"
#include "store/VIPPopup.h"
#include "store/VIPWeeklyGiftPopup.h"
#include "tests/store/StoreTestSupport.h"

namespace {

using namespace std::chrono;
using TimePoint = platform::WallClock::TimePoint;

// 15 March 2024, 14:07:09 UTC.
const TimePoint T0 = TimePoint(sys_days(year(2024) / 3 / 15).time_since_epoch() + hours(14) + minutes(7) + seconds(9));

class StoreRulesTest : public storetest::StoreTest {
protected:
    // Fixes local time at UTC+3, so the day checks do not depend on the machine's time zone. T0,
    // 14:07:09 UTC, is then 17:07:09 local on the same day.
    void SetUp() override {
        StoreTest::SetUp();
        platform::WallClock::SetLocalOffsetMinutes(180);
    }
    // The culture and the local offset are process-wide settings, so they are put back here.
    // Otherwise a test that ends under another culture would pass it on to the next one.
    void TearDown() override {
        engine::Culture::SetCurrentName("en-US");
        platform::WallClock::ResetLocalOffset();
        StoreTest::TearDown();
    }

    // Sets a component's field by name through an untyped pointer. The cast is not checked, so T
    // must be exactly the field's declared type. That is why callers wrap a literal in
    // std::string: a bare literal would be deduced as a char pointer.
    template <class T>
    static void SetField(engine::Component& c, const char* name, T value) {
        engine::FoundField field = engine::FindField(c, name);
        ASSERT_TRUE(field) << name;
        *static_cast<T*>(field.field) = std::move(value);
    }

    // A main-menu visit: a fresh scene with the VIP button, started.
    void VisitMainMenu() {
        // Loading the scene again under the same name creates a new button, so its start-up check
        // runs once more while the saved state and the clock carry over from the previous visit.
        LoadScene("MenuVisit", [](engine::Scene& scene) {
            engine::GameObject* canvas = scene.CreateObject("Canvas");
            VIPButton* button = canvas->AddComponent<VIPButton>();
            SetField(*button, "_UICanvasTransform", engine::Ref<engine::Transform>(&canvas->Transform()));
            SetField(*button, "_VIPPopupPrefab", std::string("VIPPopup"));
            SetField(*button, "_VIPWeeklyGiftPopupPrefab", std::string("VIPWeeklyGiftPopup"));
        });
        // Gives the button time to start and to open a popup before the tests count them.
        Frames(2);
    }
    // Counts components by type name in the active scene. Dead ones are skipped, so a popup closed
    // earlier does not count even if its object is still listed.
    static int Count(const char* type) {
        int n = 0;
        engine::SceneManager::ActiveScene().ForEachObject([&](engine::GameObject& o) {
            for (auto& c : o.Components())
                if (c->Alive() && c->TypeName() == type) ++n;
        });
        return n;
    }
};

TEST_F(StoreRulesTest, VipOfferDayReadsBackUnderEveryCulture) {
    // Some of these cultures use other calendars or digits by default: under th-TH the year 2024
    // is 2567. The stored text must stay Gregorian with plain digits, or a day saved under one
    // language would be misread under another.
    for (const char* culture : {"en-US", "th-TH", "ar-SA", "tr-TR", "fa-IR", "ja-JP", ""}) {
        engine::Culture::SetCurrentName(culture);
        const std::string text = StoreTime::FormatVipOfferDay(T0);
        EXPECT_EQ(text, "2024##03##15") << culture;
        const auto day = StoreTime::ParseVipOfferDay(text);
        ASSERT_TRUE(day) << culture;
        // Local midnight of that day (local time is UTC+3 here).
        EXPECT_EQ(*day, TimePoint(sys_days(year(2024) / 3 / 15).time_since_epoch() - hours(3))) << culture;
    }
    // Just after local midnight the local day is already the next one.
    EXPECT_EQ(StoreTime::FormatVipOfferDay(TimePoint(sys_days(year(2024) / 3 / 15).time_since_epoch() + hours(21) + minutes(1))),
              "2024##03##16");
}

TEST_F(StoreRulesTest, UnreadableVipOfferDaysAreRefused) {
    // The sentinel is what the first launch stores, so it has to parse as a day, or the daily
    // offer could never come due from it.
    ASSERT_TRUE(StoreTime::ParseVipOfferDay(StoreTime::VIP_OFFER_DAY_SENTINEL));
    // The texts fail for different reasons: a month 13, 29 February in a year without one, a
    // missing part, the wrong separator, a trailing letter, digits of another script, a sign, an
    // extra part and the year 0.
    for (const char* text : {"", "2024##13##01", "2023##02##29", "2024##03", "2024-03-15", "2567##03##15x",
                             "٢٠٢٤##03##15", "+2024##03##15", "2024##3##15##1", "0##01##01"})
        EXPECT_FALSE(StoreTime::ParseVipOfferDay(text)) << text;
}

TEST_F(StoreRulesTest, OfferTimeLeftStaysWithinItsLength) {
    struct Case {
        // The offer's age at T0. A negative age means a start in the future, as happens when the
        // clock is set back.
        StoreTime::Duration age;
        StoreTime::Duration left;
        bool running;
        const char* text;
    };
    using D = StoreTime::Duration;
    // The limit itself is outside the offer: at an age of exactly 24 hours nothing is left and it
    // no longer runs. At the other end the time left is capped, so an age of -5 hours gives 24
    // hours and not 29.
    const Case cases[] = {
        {hours(23) + minutes(30), minutes(30), true, "00:30:00"},
        {hours(24), D::zero(), false, "00:00:00"},
        {hours(24) + seconds(1), D::zero(), false, "00:00:00"},
        {D::zero(), hours(24), true, "24:00:00"},
        {-hours(5), hours(24), true, "24:00:00"},  // the clock was set back
        {-hours(24 * 400), hours(24), true, "24:00:00"},
    };
    for (const Case& c : cases) {
        const TimePoint start = T0 - c.age;
        EXPECT_EQ(StoreTime::OfferRemaining(start, T0), c.left);
        EXPECT_EQ(StoreTime::IsOfferRunning(start, T0), c.running);
        EXPECT_EQ(StoreTime::FormatCountdown(StoreTime::OfferRemaining(start, T0)), c.text);
    }
    // Hours are not wrapped at a day, as the 24:00:00 rows show, and a negative duration is shown
    // as zero.
    EXPECT_EQ(StoreTime::FormatCountdown(hours(23) + minutes(59) + seconds(59)), "23:59:59");
    EXPECT_EQ(StoreTime::FormatCountdown(-seconds(3)), "00:00:00");
    EXPECT_FALSE(StoreTime::IsOfferRunning(StoreTime::OfferClosedStamp(), T0));
}

TEST_F(StoreRulesTest, OfferStartTimesReadBackUnderAnotherCultureAndUnreadableCountsAsMissing) {
    platform::ManualWallClock clock(T0);
    engine::Culture::SetCurrentName("th-TH");
    // The stamp is written under one culture and read under another. The offer began two hours
    // before the clock's time, so it has 22 hours left and must be active. The ads offer has no
    // start time yet and counts as inactive.
    PlayerPrefsManager::SetLimitedTimeBulbOfferStartTime(T0 - hours(2));
    engine::Culture::SetCurrentName("ar-SA");
    EXPECT_TRUE(OfferManager::IsBulbOfferActive());
    EXPECT_FALSE(OfferManager::IsAdsOfferActive());

    // Bypasses the setter to plant a text that cannot be read as a date. The offer then behaves as
    // if it had never started.
    store->SetString(PlayerPrefsManager::KEY_LIMITEDTIMEBULBOFFERSTARTTIME, "15/03/2567 not a date");
    EXPECT_FALSE(OfferManager::IsBulbOfferActive());
    // A closed offer is over everywhere, also when read under another culture.
    PlayerPrefsManager::SetLimitedTimeAdsOfferStartTime(StoreTime::OfferClosedStamp());
    engine::Culture::SetCurrentName("en-US");
    EXPECT_FALSE(OfferManager::IsAdsOfferActive());
}

TEST_F(StoreRulesTest, OfferMarksCountByPresence) {
    EXPECT_FALSE(OfferMarks::Has(OfferManager::KEY_REMOVEADSOFFERPOPUPSHOWED));
    OfferMarks::Write(OfferManager::KEY_REMOVEADSOFFERPOPUPSHOWED);
    EXPECT_TRUE(OfferMarks::Has(OfferManager::KEY_REMOVEADSOFFERPOPUPSHOWED));
    EXPECT_EQ(store->GetInt(OfferManager::KEY_REMOVEADSOFFERPOPUPSHOWED), 1);
    // A stored "0" still counts as a mark: the check asks whether the key exists, not what it
    // holds.
    store->SetString(OfferManager::KEY_LIMITEDTIMEBULBPOPUPSHOWED, "0");
    EXPECT_TRUE(OfferMarks::Has(OfferManager::KEY_LIMITEDTIMEBULBPOPUPSHOWED));
}

TEST_F(StoreRulesTest, LilyGiftPositions) {
    struct Case {
        int n, s, k;
        bool due;
    };
    // The rows fit a gift at position s and then at steps of k: 54 - 18 = 36 is two steps of 18,
    // and 5 - 1 = 4 is two steps of 2. With k zero or negative, s itself is the one position that
    // is due.
    for (const Case& c : {Case{18, 18, 18, true}, Case{36, 18, 18, true}, Case{54, 18, 18, true},
                          Case{17, 18, 18, false}, Case{19, 18, 18, false}, Case{35, 18, 18, false},
                          Case{18, 18, 0, true}, Case{36, 18, 0, false}, Case{18, 18, -5, true},
                          Case{23, 18, -5, false}, Case{5, 1, 2, true}})
        EXPECT_EQ(OfferManager::IsLilyGiftPosition(c.n, c.s, c.k), c.due) << c.n << " " << c.s << " " << c.k;
}

TEST_F(StoreRulesTest, DailyVipOfferNeverOnTheFirstLaunchThenOncePerDay) {
    platform::ManualWallClock clock(T0);
    PlayerPrefsManager::IncreasePlayCount();  // the first launch
    VisitMainMenu();
    EXPECT_EQ(Count("VIPPopup"), 0);
    EXPECT_EQ(store->GetString(VIPButton::KEY_LASTVIPOFFERDAY), StoreTime::VIP_OFFER_DAY_SENTINEL);
    // A second visit within the first launch. The sentinel is already stored by now, so it is the
    // play count that still holds the offer back.
    VisitMainMenu();
    EXPECT_EQ(Count("VIPPopup"), 0);

    PlayerPrefsManager::IncreasePlayCount();  // the second launch
    VisitMainMenu();
    EXPECT_EQ(Count("VIPPopup"), 1);
    EXPECT_EQ(store->GetString(VIPButton::KEY_LASTVIPOFFERDAY), "2024##03##15");
    // Closed before the next visit, so that a later count of 1 can come only from a newly opened
    // popup.
    VIPPopup::Close();
    clock.Advance(hours(4));  // 21:07 local, the same day
    VisitMainMenu();
    EXPECT_EQ(Count("VIPPopup"), 0);
    // Only seven hours after the last offer, yet a new one is due, because the calendar day
    // decides. The 23 hours that follow stay within the 16th and bring none.
    clock.Advance(hours(3));  // 00:07 local: a new calendar day
    VisitMainMenu();
    EXPECT_EQ(Count("VIPPopup"), 1);
    EXPECT_EQ(store->GetString(VIPButton::KEY_LASTVIPOFFERDAY), "2024##03##16");
    VIPPopup::Close();
    clock.Advance(hours(23));  // 23:07 local, still the 16th
    VisitMainMenu();
    EXPECT_EQ(Count("VIPPopup"), 0);
}

TEST_F(StoreRulesTest, UnreadableVipOfferDayStopsTheCheck) {
    platform::ManualWallClock clock(T0);
    // Two launches, so that the first-launch rule cannot be the reason for the missing popup.
    PlayerPrefsManager::IncreasePlayCount();
    PlayerPrefsManager::IncreasePlayCount();
    store->SetString(VIPButton::KEY_LASTVIPOFFERDAY, "15.03.2024");
    VisitMainMenu();
    EXPECT_EQ(Count("VIPPopup"), 0);
    // The unreadable text is left as it was, so the check stays stopped on later visits until
    // something else replaces it.
    EXPECT_EQ(store->GetString(VIPButton::KEY_LASTVIPOFFERDAY), "15.03.2024");
    // An empty text reads as the sentinel: due.
    store->SetString(VIPButton::KEY_LASTVIPOFFERDAY, "");
    VisitMainMenu();
    EXPECT_EQ(Count("VIPPopup"), 1);
}

TEST_F(StoreRulesTest, WeeklyGiftOncePerSevenDaysAlsoWhenTheClockIsSetBack) {
    platform::ManualWallClock clock(T0);
    // A single launch is enough here: unlike the daily offer, the weekly gift is not held back on
    // the first one.
    PlayerPrefsManager::IncreasePlayCount();
    PlayerPrefsManager::SetIsVIP(true);
    VisitMainMenu();
    EXPECT_EQ(Count("VIPWeeklyGiftPopup"), 1);
    // A VIP player gets the gift and is not offered the subscription.
    EXPECT_EQ(Count("VIPPopup"), 0);
    VIPWeeklyGiftPopup::Close();
    // 7 days are 10080 minutes; less 144 that makes 9936, or 6.9 days. The later step of 144
    // minutes lands exactly on seven days, which already counts as due.
    clock.Advance(hours(24 * 7) - minutes(144));  // 6.9 days
    VisitMainMenu();
    EXPECT_EQ(Count("VIPWeeklyGiftPopup"), 0);
    clock.Advance(minutes(144));  // 7.0 days
    VisitMainMenu();
    EXPECT_EQ(Count("VIPWeeklyGiftPopup"), 1);
    VIPWeeklyGiftPopup::Close();

    // The clock is set back a month: no gift, and the next one comes a week after now.
    clock.Set(T0 - hours(24 * 30));
    // The last gift's stamp now lies 37 days ahead of the clock. This visit has to replace it with
    // the present time, otherwise the player would wait those 37 days as well. Six days later
    // nothing is due, and on the seventh the gift comes.
    VisitMainMenu();
    EXPECT_EQ(Count("VIPWeeklyGiftPopup"), 0);
    clock.Advance(hours(24 * 6));
    VisitMainMenu();
    EXPECT_EQ(Count("VIPWeeklyGiftPopup"), 0);
    clock.Advance(hours(24));
    VisitMainMenu();
    EXPECT_EQ(Count("VIPWeeklyGiftPopup"), 1);

    // An unreadable stamp counts as never given.
    VIPWeeklyGiftPopup::Close();
    store->SetString(PlayerPrefsManager::KEY_VIPWEEKLYGIFTLASTTIME, "yesterday");
    VisitMainMenu();
    EXPECT_EQ(Count("VIPWeeklyGiftPopup"), 1);
}

TEST_F(StoreRulesTest, WeeklyGiftSkipsLockedCharactersAndOwnedItems) {
    PlayerPrefsManager::IncreasePlayCount();
    PlayerPrefsManager::SetIsVIP(true);
    VisitMainMenu();
    VIPWeeklyGiftPopup* popup = VIPWeeklyGiftPopup::Instance();
    ASSERT_NE(popup, nullptr);
    // The content's gifts: Lily's hat, Lily's shirt, Dr Worry's glasses, Jenny's shoes.
    PlayerPrefsManager::BuyItem(Characters::Lily, Categories::Hats, "vip_hat");
    PlayerPrefsManager::BuyItem(Characters::Lily, Categories::Shirts, "vip_shirt");
    EXPECT_EQ(PlayerPrefsManager::ReachedLevel(), 1);
    // With no gift both unlocked and unowned, the choice falls back to index 0, even though that
    // item is already owned.
    EXPECT_EQ(popup->ChooseGift(), 0);  // Dr Worry and Jenny are locked: gift 0 again
    PlayerPrefsManager::SetCurrentLevel(20);
    // The reached level is raised one step at a time, with the current level set to it before each
    // increase. The loop ends only because each pass moves the reached level up.
    while (PlayerPrefsManager::ReachedLevel() < 20) {
        PlayerPrefsManager::SetCurrentLevel(PlayerPrefsManager::ReachedLevel());
        PlayerPrefsManager::IncreaseReachedLevel();
    }
    // Gifts 0 and 1 are owned, so the choice moves on to the first one that is unlocked and not
    // yet bought.
    EXPECT_EQ(popup->ChooseGift(), 2);
    popup->ButtonOpen();
    // The glasses are filed under the Hats category, so ownership has to be looked up there.
    EXPECT_TRUE(PlayerPrefsManager::IsItemBought(Characters::DrWorry, Categories::Hats, "vip_glasses"));
}

}  // namespace
