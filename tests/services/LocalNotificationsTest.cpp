/*
 * Tests the local reminders: the rule that picks their two times, their conversion to instants
 * across clock changes, and the controller that stores them. Time is fixed by a manual wall clock
 * and a time zone set through TZ, so the results do not depend on the machine or the day. The
 * controller tests keep the schedule file in a temporary data directory. They write what an
 * earlier run might have left there, load a scene with the controller, run the loop past its
 * three-second wait and look at both the service and the file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "engine/Loop.h"
#include "engine/Scene.h"
#include "foundation/helpers/AndroidVersion.h"
#include "foundation/helpers/JavaClass.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "platform/WallClock.h"
#include "services/notifications/LocalNotificationService.h"
#include "services/notifications/LocalTime.h"
#include "services/notifications/MobileNotificationController.h"
#include "state/PlayerPrefsManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono;

// Central European rules (CET, CEST from the last Sunday of March to the last of October),
// written out so that no time-zone database is needed.
constexpr const char* BERLIN = "CET-1CEST,M3.5.0,M10.5.0/3";

// Sets the time zone for the whole process and restores it on destruction. It must be alive
// whenever local times are worked out, including during SetUp in the fixture below.
class TimeZone {
public:
    explicit TimeZone(const char* tz) {
        // The old value is copied into a string, because the pointer from getenv may no longer be
        // valid after setenv. An empty optional stands for a variable that was not set at all,
        // which the destructor must remove and not set to an empty text.
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", tz, 1);
        // The C library reads TZ again only when told to, so this call follows the change here and
        // in the destructor.
        tzset();
    }
    ~TimeZone() {
        if (_old) setenv("TZ", _old->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _old;
};

// The last value in the braces is only a placeholder for the weekday; adding zero days has it
// worked out from the date.
LocalDateTime At(int y, int m, int d, int h, int min) {
    // The weekday comes from the calendar.
    LocalDateTime t = LocalTime::AddDays({y, m, d, h, min, 0, 0}, 0);
    return t;
}

std::string Text(const LocalDateTime& t) { return LocalTime::Format(t); }

// The second reminder falls on the next day, except from Thursday, where it moves two days on to
// Saturday. Thursday 18 and Friday 19 January therefore have both reminders on the 20th. The first
// reminder takes the coming Saturday, and on a Saturday it depends on the hour: 18:57 still gives
// the 20th, 19:30 gives the 27th.
TEST(NotificationTimesTest, TheTwoRemindersForAStartOnEachDayOfTheWeek) {
    struct Case {
        LocalDateTime start;
        const char* saturday;
        const char* nextDay;
    };
    const Case cases[] = {
        {At(2024, 1, 14, 10, 0), "2024-01-20T18:55:00", "2024-01-15T18:55:00"},  // Sunday
        {At(2024, 1, 15, 10, 0), "2024-01-20T18:55:00", "2024-01-16T18:55:00"},  // Monday
        {At(2024, 1, 16, 23, 59), "2024-01-20T18:55:00", "2024-01-17T18:55:00"}, // Tuesday night
        {At(2024, 1, 17, 8, 0), "2024-01-20T18:55:00", "2024-01-18T18:55:00"},   // Wednesday
        {At(2024, 1, 18, 9, 0), "2024-01-20T18:55:00", "2024-01-20T18:55:00"},   // Thursday: both Saturday
        {At(2024, 1, 19, 20, 0), "2024-01-20T18:55:00", "2024-01-20T18:55:00"},  // Friday evening
        {At(2024, 1, 20, 12, 0), "2024-01-20T18:55:00", "2024-01-21T18:55:00"},  // Saturday noon
        {At(2024, 1, 20, 18, 57), "2024-01-20T18:55:00", "2024-01-21T18:55:00"}, // minutes past, same day
        {At(2024, 1, 20, 19, 30), "2024-01-27T18:55:00", "2024-01-21T18:55:00"}, // Saturday from 19:00
        {At(2024, 2, 29, 12, 0), "2024-03-02T18:55:00", "2024-03-02T18:55:00"},  // leap-day Thursday
        {At(2023, 12, 31, 20, 0), "2024-01-06T18:55:00", "2024-01-01T18:55:00"}, // over the year's end
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(MobileNotificationController::GetClosestSaturday(c.start)), c.saturday) << Text(c.start);
        EXPECT_EQ(Text(MobileNotificationController::GetNextNotificationTime(c.start)), c.nextDay) << Text(c.start);
    }
}

TEST(NotificationTimesTest, RemindersStayAt1855LocalTimeAcrossADaylightSavingChange) {
    TimeZone zone(BERLIN);
    // Saturday 30 March 2024, 19:30 CET; clocks go forward in the night to Sunday.
    const auto start = sys_days(2024y / March / 30) + 18h + 30min;  // 19:30 CET
    // The zone is set before the clock is used, since LocalTime::Now turns the clock's UTC instant
    // into local time: 18:30 UTC becomes 19:30 in winter time.
    platform::ManualWallClock clock(start);
    const LocalDateTime now = LocalTime::Now();
    EXPECT_EQ(Text(now), "2024-03-30T19:30:00");
    const LocalDateTime saturday = MobileNotificationController::GetClosestSaturday();
    const LocalDateTime sunday = MobileNotificationController::GetNextNotificationTime();
    // It is Saturday after 19:00, so the Saturday reminder skips this day and lands a week later,
    // on 6 April.
    EXPECT_EQ(Text(saturday), "2024-04-06T18:55:00");
    EXPECT_EQ(Text(sunday), "2024-03-31T18:55:00");
    // Summer time is two hours ahead of UTC, so 18:55 is 16:55 UTC. Adding 24 hours to the instant
    // of 18:55 on the 30th would give 17:55 UTC, which is 19:55 on the new clock.
    EXPECT_EQ(LocalTime::ToInstant(sunday), sys_days(2024y / March / 31) + 16h + 55min);  // CEST
    EXPECT_EQ(LocalTime::ToInstant(saturday), sys_days(2024y / April / 6) + 16h + 55min);

    // And back in October: Saturday 26th, the change in the night to Sunday.
    clock.Set(sys_days(2024y / October / 26) + 10h);  // 12:00 CEST
    // At noon this Saturday still counts, and it is still summer time, hence 16:55 UTC. Sunday's
    // reminder lies after the change, so the same local time is an hour later in UTC.
    EXPECT_EQ(LocalTime::ToInstant(MobileNotificationController::GetClosestSaturday()),
              sys_days(2024y / October / 26) + 16h + 55min);
    EXPECT_EQ(LocalTime::ToInstant(MobileNotificationController::GetNextNotificationTime()),
              sys_days(2024y / October / 27) + 17h + 55min);  // CET again
}

// The directory, zone and clock are members, so they exist before SetUp and outlast TearDown. The
// data directory is pointed at the temporary one before the engine starts and set back at the end,
// before that directory object is destroyed.
class NotificationControllerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        platform::SettingsStore::SetCurrent(nullptr);
        _previousDataDir = platform::DataDirectory();
        platform::SetDataDirectory(dir.Path());
        testsupport::EngineTest::SetUp();
    }
    void TearDown() override {
        testsupport::EngineTest::TearDown();
        // Undoes a system level set by a test, which would otherwise decide about the permission
        // request in later ones.
        platform::JavaClass::ResetDevice();
        platform::SettingsStore::SetCurrent(nullptr);
        platform::SetDataDirectory(_previousDataDir);
    }
    void Launch() {
        LoadScene("Start", [](engine::Scene& scene) {
            scene.CreateObject("Notifications")->AddComponent<MobileNotificationController>();
        });
        Frames(1);  // the controller starts
    }

    testsupport::TempDir dir;
    TimeZone zone{BERLIN};
    platform::ManualWallClock clock{sys_days(2024y / January / 15) + 9h};  // Monday 10:00

private:
    std::string _previousDataDir;
};

TEST_F(NotificationControllerTest, ThreeSecondsInTheOldRemindersGoAndTwoNewOnesAreKeptInTheDataDirectory) {
    // The channel and the permission request belong to the start itself and are there after one
    // frame; the reminders come only after the wait.
    Launch();
    ASSERT_EQ(LocalNotificationService::Channels().size(), 1u);
    EXPECT_EQ(LocalNotificationService::Channels()[0].Id, "channel_id_001_zr4");
    EXPECT_EQ(LocalNotificationService::Channels()[0].Name, "Default Channel");
    EXPECT_EQ(LocalNotificationService::Channels()[0].Description, "Generic notifications");
    EXPECT_EQ(LocalNotificationService::Channels()[0].Importance, 3);
    EXPECT_EQ(LocalNotificationService::PermissionRequests(), 1);  // the stand-in phone is above level 32

    // What an earlier run left scheduled.
    std::ofstream(LocalNotificationService::FilePath())
        << R"({"scheduled":[{"title":"Zerbin 4","text":"old","fireTime":"2024-01-13T18:55:00"}]})";
    // The stream above is a temporary and is closed at the end of its statement, so the file is
    // complete here. Until the wait is over the old reminder stays in place. One frame has already
    // run in Launch, so the further 0.2 seconds bring the total past three.
    engine::Loop::RunFor(2.8);
    EXPECT_EQ(LocalNotificationService::Scheduled().size(), 1u);
    engine::Loop::RunFor(0.2);
    const auto& scheduled = LocalNotificationService::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    // The list keeps the order of scheduling, not of firing: Saturday the 20th comes first
    // although the reminder for Tuesday the 16th fires earlier.
    EXPECT_EQ(scheduled[0].FireTime, "2024-01-20T18:55:00");
    EXPECT_EQ(scheduled[1].FireTime, "2024-01-16T18:55:00");
    // The test does not fix which text a reminder gets; any of these three will do.
    const std::set<std::string> texts = {"A new puzzle is waiting for you!",
                                         "Your brain misses a workout. Come back and play!",
                                         "Can you solve the next level? Give it a try!"};
    for (const auto& n : scheduled) {
        EXPECT_EQ(n.Title, "Zerbin 4");
        EXPECT_TRUE(texts.count(n.Text)) << n.Text;
        EXPECT_EQ(n.SmallIcon, "icon_small");
        EXPECT_EQ(n.LargeIcon, "icon_large");
        EXPECT_EQ(n.ChannelId, "channel_id_001_zr4");
    }

    // A later run reads them back from the file.
    LocalNotificationService::Reset();
    ASSERT_EQ(LocalNotificationService::Scheduled().size(), 2u);
    EXPECT_EQ(LocalNotificationService::Scheduled()[1].FireInstant, sys_days(2024y / January / 16) + 17h + 55min);
}

TEST_F(NotificationControllerTest, SwitchedOffOnlyCancelsAndOldPhonesAreNotAskedForPermission) {
    // The system level and the switch are set before Launch, because permission is requested as
    // the controller starts. Android has asked users for a notification permission since level 33,
    // so 32 is the last level without a request.
    platform::JavaClass::SetStatic("android.os.Build$VERSION", "SDK_INT", 32);
    AndroidVersion::ResetForRun();
    PlayerPrefsManager::SetNotifOn(false);
    std::ofstream(LocalNotificationService::FilePath()) << R"({"scheduled":[{"title":"Zerbin 4","text":"old"}]})";
    Launch();
    engine::Loop::RunFor(3.1);
    EXPECT_EQ(LocalNotificationService::PermissionRequests(), 0);
    EXPECT_TRUE(LocalNotificationService::Scheduled().empty());
    // The file itself is read as well, since the old reminder would return on the next run if it
    // had been cancelled in memory only.
    std::ifstream in(LocalNotificationService::FilePath());
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(file.find("old"), std::string::npos);
}

TEST_F(NotificationControllerTest, ADamagedFileCountsAsNothingScheduledAndASecondControllerRemovesItself) {
    // The broken text must neither stop the controller nor prevent new reminders from being
    // scheduled.
    std::ofstream(LocalNotificationService::FilePath()) << "{ not json";
    LoadScene("Start", [](engine::Scene& scene) {
        scene.CreateObject("First")->AddComponent<MobileNotificationController>();
        scene.CreateObject("Second")->AddComponent<MobileNotificationController>();
    });
    engine::Loop::RunFor(3.1);
    // Two controllers at work would show up as four reminders or as a different survivor; the one
    // created first stays.
    EXPECT_EQ(LocalNotificationService::Scheduled().size(), 2u);  // one controller scheduled
    EXPECT_EQ(MobileNotificationController::Instance()->GameObject().Name(), "First");
}

}  // namespace
