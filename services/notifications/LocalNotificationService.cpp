/*
 * Holds the scheduled notifications in one process-wide list and mirrors it to a JSON file. Code
 * that changes or returns the list reaches it through Loaded, which reads the file on first use,
 * and each send or cancel then rewrites the whole file. Channels and the permission count are held
 * in memory only, so Reset loses them.
 */
#include "services/notifications/LocalNotificationService.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "platform/Paths.h"

namespace {

struct ServiceState {
    bool loaded = false;
    int permissionRequests = 0;
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

// Missing fields become empty text or zero. A field of the wrong type makes value() throw, which
// Loaded catches; an item that is not an object is merely skipped.
std::optional<LocalNotification> FromJson(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    LocalNotification n;
    n.Title = j.value("title", "");
    n.Text = j.value("text", "");
    n.SmallIcon = j.value("smallIcon", "");
    n.LargeIcon = j.value("largeIcon", "");
    n.FireTime = j.value("fireTime", "");
    n.FireInstant = platform::WallClock::TimePoint(std::chrono::seconds(j.value("fireTimeUnix", std::int64_t{0})));
    n.ChannelId = j.value("channel", "");
    return n;
}

// The instant is stored in whole seconds, so any fraction of a second is gone after a reload.
nlohmann::json ToJson(const LocalNotification& n) {
    return {{"title", n.Title},
            {"text", n.Text},
            {"smallIcon", n.SmallIcon},
            {"largeIcon", n.LargeIcon},
            {"fireTime", n.FireTime},
            {"fireTimeUnix", std::chrono::duration_cast<std::chrono::seconds>(n.FireInstant.time_since_epoch()).count()},
            {"channel", n.ChannelId}};
}

ServiceState& Loaded() {
    auto& s = State();
    if (s.loaded) return s;
    // Set before the read, so a missing or damaged file is tried once and not on every call; Reset
    // allows another try.
    s.loaded = true;
    std::ifstream in(LocalNotificationService::FilePath());
    if (!in) return s;
    try {
        const auto j = nlohmann::json::parse(in);
        for (const auto& item : j.at("scheduled"))
            if (auto n = FromJson(item)) s.scheduled.push_back(std::move(*n));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Scheduled notifications could not be read and count as none: ") + e.what());
        // Items read before the failure go too, so an exception halfway leaves an empty list and
        // not a partial one.
        s.scheduled.clear();
    }
    return s;
}

// Works on State directly, so callers must go through Loaded first; otherwise an unread list would
// replace the saved one with nothing.
void Write() {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& n : State().scheduled) list.push_back(ToJson(n));
    const std::string path = LocalNotificationService::FilePath();
    // The new content goes to a neighbouring file that is then renamed over the real one, so the
    // old list stays in place while the new one is being written.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        if (!out) {
            engine::Log::Error("Scheduled notifications could not be written to " + path);
            return;
        }
        out << nlohmann::json{{"scheduled", list}}.dump(2) << '\n';
    }
    // The stream's block has ended by now, so the file is flushed and closed before it is renamed.
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) engine::Log::Error("Scheduled notifications could not be written to " + path);
}

}  // namespace

std::string LocalNotificationService::FilePath() { return platform::DataDirectory() + "/" + FILE_NAME; }

void LocalNotificationService::RequestPermission() { ++State().permissionRequests; }
int LocalNotificationService::PermissionRequests() { return State().permissionRequests; }

// Registering an Id again replaces its entry in place, so repeated launches of the controller add
// no duplicates.
void LocalNotificationService::RegisterNotificationChannel(const NotificationChannel& channel) {
    auto& channels = State().channels;
    for (auto& c : channels)
        if (c.Id == channel.Id) {
            c = channel;
            return;
        }
    channels.push_back(channel);
}

const std::vector<NotificationChannel>& LocalNotificationService::Channels() { return State().channels; }

void LocalNotificationService::SendNotification(LocalNotification notification, const std::string& channelId) {
    // The argument wins over any ChannelId already in the notification, and it is not compared
    // with the registered channels.
    notification.ChannelId = channelId;
    Loaded().scheduled.push_back(std::move(notification));
    Write();
}

// The file stays and is rewritten with an empty list.
void LocalNotificationService::CancelAllNotifications() {
    Loaded().scheduled.clear();
    Write();
}

// This is the live list: a later send can invalidate iterators and element references taken from
// it.
const std::vector<LocalNotification>& LocalNotificationService::Scheduled() { return Loaded().scheduled; }

void LocalNotificationService::Reset() { State() = ServiceState{}; }

ZERBIN_ENGINE_SYSTEM(LocalNotificationService, [] { LocalNotificationService::Reset(); },
                     [] { LocalNotificationService::Reset(); })
