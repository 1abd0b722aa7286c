#pragma once
// Stand-in for the phone's local-notification service: permission requests, channels, scheduled
// one-shot notifications and their cancellation. The scheduled notifications are kept in
// notifications.json in the data directory, so a later run (and a person looking) sees what the
// last run left scheduled. A damaged file is logged and counts as empty.
#include <string>
#include <vector>

#include "platform/WallClock.h"

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 3;
};

struct LocalNotification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    std::string FireTime;  // local date and time, "2024-03-30T18:55:00"
    platform::WallClock::TimePoint FireInstant{};
    std::string ChannelId;
};

class LocalNotificationService {
public:
    static constexpr const char* FILE_NAME = "notifications.json";

    static void RequestPermission();
    static int PermissionRequests();
    static void RegisterNotificationChannel(const NotificationChannel& channel);
    static const std::vector<NotificationChannel>& Channels();
    static void SendNotification(LocalNotification notification, const std::string& channelId);
    static void CancelAllNotifications();
    // What is scheduled now, earlier runs included.
    static const std::vector<LocalNotification>& Scheduled();

    static std::string FilePath();
    // Forgets the in-memory state; the file is read again on next use.
    static void Reset();
};
