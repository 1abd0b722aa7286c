/*
 * Run drives each launch: permission and channel first, then, after a delay, a full cancel
 * followed by new scheduling, which keeps reminders from piling up over launches. The date rules
 * depend only on the local time they are given; the forms without arguments pass in the current
 * one. Both reminders end in ScheduleAndroidNotification, which hands them to
 * LocalNotificationService.
 */
#include "services/notifications/MobileNotificationController.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "foundation/helpers/AndroidVersion.h"
#include "localization/LocalizationManager.h"
#include "platform/SettingsStore.h"
#include "services/notifications/LocalNotificationService.h"
#include "state/PlayerPrefsManager.h"

ZERBIN_REGISTER_COMPONENT(MobileNotificationController)
ZERBIN_ENGINE_SYSTEM(MobileNotificationController, MobileNotificationController::ResetStatics,
                     MobileNotificationController::ResetStatics)

using DoredUvuraz::LocalizationSystem::Core::LocalizationManager;

namespace {
constexpr std::array<const char*, 3> TEXT_KEYS = {"_NOTI_TEXT_1", "_NOTI_TEXT_2", "_NOTI_TEXT_3"};
}

void MobileNotificationController::Awake() {
    engine::DontDestroyOnLoad(&GameObject());
    // The first controller to wake becomes the instance. Destroy receives the later component
    // itself, not its game object.
    if (!s_instance) s_instance = this;
    else if (s_instance.Get() != this) engine::Destroy(this);
}

void MobileNotificationController::Start() { StartCoroutine(Run()); }

engine::Routine MobileNotificationController::Run() {
    RegisterForNotifications();
    // Registered before the wait, so the channel exists by the time a notification names its id.
    LocalNotificationService::RegisterNotificationChannel(
        {CHANNEL_ID, CHANNEL_NAME, CHANNEL_DESCRIPTION, CHANNEL_IMPORTANCE});
    co_await engine::WaitForSeconds(START_DELAY_SECONDS);
    SetNotifications();
}

void MobileNotificationController::RegisterForNotifications() {
    // The comparison is strict: level 33 asks, level 32 does not.
    if (AndroidVersion::SdkInt() > PERMISSION_API_LEVEL) LocalNotificationService::RequestPermission();
}

void MobileNotificationController::SetNotifications() {
    // Done outside the condition, so switching notifications off or completing the game also
    // clears what an earlier launch scheduled.
    CancelAllNotifications();
    // Only the presence of the completed key counts, so even a stored 0 stops the reminders.
    if (PlayerPrefsManager::NotifOn() && !platform::SettingsStore::Current().HasKey(GAME_COMPLETED_KEY)) {
        SetRepeatNotification();
        SetNextDayNotification();
    }
}

// Sends a single notification; it comes again only because a later launch schedules a new one.
void MobileNotificationController::SetRepeatNotification() {
    ScheduleAndroidNotification(GAME_NAME, GetNotificationText(), GetClosestSaturday());
}

void MobileNotificationController::SetNextDayNotification() {
    ScheduleAndroidNotification(GAME_NAME, GetNotificationText(), GetNextNotificationTime());
}

LocalDateTime MobileNotificationController::GetClosestSaturday() { return GetClosestSaturday(LocalTime::Now()); }
LocalDateTime MobileNotificationController::GetNextNotificationTime() {
    return GetNextNotificationTime(LocalTime::Now());
}

// On a Saturday at 10:00 the result is that day at 18:55. From 19:00 on, the search starts a day
// later, so the same Saturday at 20:00 gives the next one, while a Friday at 20:00 still gives the
// following day. The loop ends because AddDays recomputes the weekday at each step.
LocalDateTime MobileNotificationController::GetClosestSaturday(const LocalDateTime& now) {
    LocalDateTime d = LocalTime::StartOfDay(now);
    if (now.hour > REMINDER_HOUR) d = LocalTime::AddDays(d, 1);
    while (d.weekday != LocalTime::SATURDAY) d = LocalTime::AddDays(d, 1);
    return LocalTime::AtTime(d, REMINDER_HOUR, REMINDER_MINUTE);
}

LocalDateTime MobileNotificationController::GetNextNotificationTime(const LocalDateTime& now) {
    // Thursday 28 March 2024 gives Saturday the 30th, skipping Friday; Wednesday the 27th gives
    // Thursday the 28th. The hour plays no part, so 00:10 and 23:50 on one date give the same
    // result.
    const int days = now.weekday == LocalTime::THURSDAY ? 2 : 1;
    return LocalTime::AtTime(LocalTime::AddDays(LocalTime::StartOfDay(now), days), REMINDER_HOUR, REMINDER_MINUTE);
}

std::string MobileNotificationController::GetNotificationText() {
    std::array<std::string, 3> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = LocalizationManager::GetTranslation(TEXT_KEYS[i]).Translation;
    // The bound 3 has to match the size of TEXT_KEYS and of the local array; adding a text means
    // changing all of them.
    return texts[static_cast<std::size_t>(engine::Random::Range(0, 3))];
}

void MobileNotificationController::ScheduleAndroidNotification(const std::string& title, const std::string& text,
                                                               const LocalDateTime& fireTime) {
    LocalNotification notification;
    notification.Title = title;
    notification.Text = text;
    notification.SmallIcon = SMALL_ICON;
    notification.LargeIcon = LARGE_ICON;
    // The text and the instant come from the same fields, so the readable time in the file and the
    // actual moment agree.
    notification.FireTime = LocalTime::Format(fireTime);
    notification.FireInstant = LocalTime::ToInstant(fireTime);
    LocalNotificationService::SendNotification(std::move(notification), CHANNEL_ID);
}

void MobileNotificationController::CancelAllNotifications() { LocalNotificationService::CancelAllNotifications(); }
