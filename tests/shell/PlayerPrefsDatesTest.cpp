// Date stamps read back under every language and calendar, and earlier culture-formatted
// stamps still read.
#include <string>
#include <vector>

#include "state/SavedStateDateText.h"
#include "tests/shell/PlayerPrefsTestSupport.h"

namespace {

using P = PlayerPrefsManager;
using prefstest::PlayerPrefsTest;
using prefstest::T0;

// The list mixes day and month orders, separators and calendars; th-TH, for one, counts years in
// the Buddhist era.
const std::vector<std::string> CULTURES = {
    "en-US", "tr-TR", "de-DE", "es-ES", "it-IT", "pt-PT", "fr-FR", "hu-HU",
    "pl-PL", "ru-RU", "ms-MY", "cs-CZ", "th-TH", "zh-CN", "zh-CHS", "zh-CHT",
    "ko-KR", "ja-JP", "ar-SA", "id-ID", "ro-RO", "vi-VN"};

TEST_F(PlayerPrefsTest, DateWrittenUnderAnyLanguageReadsUnderEveryOther) {
    // Runs all 22 x 22 writer and reader pairs. The writer's culture must be set before the write
    // and the reader's before the read, because both go through the one current culture.
    for (const auto& writer : CULTURES) {
        engine::Culture::SetCurrentName(writer);
        P::SetDateTimeValue("challenge30_starttime", T0);
        for (const auto& reader : CULTURES) {
            engine::Culture::SetCurrentName(reader);
            P::DateTime value;
            ASSERT_TRUE(P::TryGetDateTimeValue("challenge30_starttime", value))
                << writer << " -> " << reader;
            EXPECT_EQ(value, T0) << writer << " -> " << reader;
        }
    }
    // The stored text has one fixed form whatever the culture. T0 is 11:07:09 UTC, and the
    // fixture's offset of 180 minutes makes it 14:07:09+03:00.
    EXPECT_EQ(store->GetString("challenge30_starttime"), "2024-03-05T14:07:09+03:00");
}

TEST_F(PlayerPrefsTest, DateKeepsItsInstantAcrossAnOffsetChange) {
    P::SetVIPWeeklyGiftLastTime(T0 + std::chrono::milliseconds(750));  // whole seconds kept
    // Moving the local offset after the write proves that the offset inside the text decides the
    // instant, not the one in force when it is read.
    platform::WallClock::SetLocalOffsetMinutes(-300);
    P::DateTime value;
    ASSERT_TRUE(P::TryGetVIPWeeklyGiftLastTime(value));
    EXPECT_EQ(value, T0);
    // The UTC suffix is accepted as well: 11:07:09Z and 14:07:09+03:00 are the same instant.
    store->SetString("vip_weekly_gift_last_time", "2024-03-05T11:07:09Z");
    ASSERT_TRUE(P::TryGetVIPWeeklyGiftLastTime(value));
    EXPECT_EQ(value, T0);
}

TEST_F(PlayerPrefsTest, CultureFormattedDateStillReadsInItsCulture) {
    for (const auto& culture : CULTURES) {
        // Unlike the fixed form, this text can be read back only with its own culture current, so
        // writer and reader are the same here.
        const std::string text = SavedStateDateText::FormatForCulture(T0, culture);
        store->SetString("limited_time_bulb_offer_start_time", text);
        engine::Culture::SetCurrentName(culture);
        P::DateTime value;
        ASSERT_TRUE(P::TryGetLimitedTimeBulbOfferStartTime(value)) << culture << ": " << text;
        EXPECT_EQ(value, T0) << culture << ": " << text;
    }
    // As the general patterns of earlier saves wrote them.
    const std::pair<const char*, const char*> earlier[] = {
        {"en-US", "3/5/2024 2:07:09 PM"}, {"tr-TR", "5.03.2024 14:07:09"},
        {"de-DE", "05.03.2024 14:07:09"}, {"th-TH", "5/3/2567 14:07:09"},
        {"", "03/05/2024 14:07:09"},
    };
    // These texts carry no offset, so they match T0 only when taken as local time at the fixture's
    // +03:00. The year 2567 is 2024 + 543, and 3/5 is March 5 in en-US while 5/3 is the same day
    // in th-TH.
    for (const auto& [culture, text] : earlier) {
        store->SetString("limited_time_ads_offer_start_time", text);
        engine::Culture::SetCurrentName(culture);
        P::DateTime value;
        ASSERT_TRUE(P::TryGetLimitedTimeAdsOfferStartTime(value)) << culture << ": " << text;
        EXPECT_EQ(value, T0) << culture << ": " << text;
    }
}

TEST_F(PlayerPrefsTest, UnreadableDateIsAbsentWithTheCurrentTime) {
    // The clock leaves T0 so that the result can be told apart from the T0 each value starts with:
    // a failed read must overwrite the output with the current time, not leave it alone.
    clock.Set(T0 + std::chrono::hours(5));
    store->SetString("empty", "");
    store->SetString("garbage", "not a date");
    // February has 29 days in 2024, so the text has the right shape but names no real day.
    store->SetString("bad_day", "2024-02-30T10:00:00+00:00");
    store->SetString("far_future", "9999-12-31T23:59:59+00:00");
    store->SetInt("an_int", 5);
    for (const char* key : {"absent", "empty", "garbage", "bad_day", "far_future", "an_int"}) {
        P::DateTime value = T0;
        EXPECT_FALSE(P::TryGetDateTimeValue(key, value)) << key;
        EXPECT_EQ(value, clock.Now()) << key;
    }
}

}  // namespace
