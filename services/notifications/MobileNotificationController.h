#pragma once
// Brings lapsed players back with local notifications. At every launch it asks for the
// notification permission where the platform needs it (API level above 32), registers the
// game's channel and, three seconds of game time later, cancels everything scheduled before
// and, when notifications are on, schedules two one-shot reminders at 18:55 local time: on the
// closest Saturday and on the next day (the Saturday after, when started on a Thursday). Each
// carries the game's title and one of three localized texts drawn at random.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "services/notifications/LocalTime.h"

class MobileNotificationController : public engine::Component {
    ZERBIN_COMPONENT(MobileNotificationController)
public:
    static constexpr const char* GAME_NAME = "Zerbin 4";
    static constexpr const char* CHANNEL_ID = "channel_id_001_zr4";
    static constexpr const char* CHANNEL_NAME = "Default Channel";
    static constexpr const char* CHANNEL_DESCRIPTION = "Generic notifications";
    static constexpr int CHANNEL_IMPORTANCE = 3;
    static constexpr const char* SMALL_ICON = "icon_small";
    static constexpr const char* LARGE_ICON = "icon_large";
    static constexpr const char* GAME_COMPLETED_KEY = "game_completed";
    static constexpr int REMINDER_HOUR = 18;
    static constexpr int REMINDER_MINUTE = 55;
    static constexpr float START_DELAY_SECONDS = 3;
    static constexpr int PERMISSION_API_LEVEL = 32;  // requests are made above it

    static MobileNotificationController* Instance() { return s_instance.Get(); }

    void RegisterForNotifications();
    void SetNotifications();
    void SetRepeatNotification();
    void SetNextDayNotification();
    static LocalDateTime GetClosestSaturday();
    static LocalDateTime GetNextNotificationTime();
    // The same rules for a given local time.
    static LocalDateTime GetClosestSaturday(const LocalDateTime& now);
    static LocalDateTime GetNextNotificationTime(const LocalDateTime& now);
    static std::string GetNotificationText();
    static void ScheduleAndroidNotification(const std::string& title, const std::string& text,
                                            const LocalDateTime& fireTime);
    static void CancelAllNotifications();

    void Awake() override;
    void Start() override;

    static void ResetStatics() { s_instance.Reset(); }

private:
    engine::Routine Run();

    static inline engine::Ref<MobileNotificationController> s_instance;
};
