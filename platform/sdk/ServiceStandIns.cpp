/*
 * Loads the build settings, then the remote-config table and the events file where a path is
 * given, and goes on after a failure so that one bad file does not keep the others from loading.
 */
#include "platform/sdk/ServiceStandIns.h"

#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/Paths.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/ServiceSettings.h"

namespace platform {

bool ConfigureServicesFromCommandLine(const std::string& remoteConfigPath, const std::string& eventsPath,
                                      std::string& error) {
    bool ok = ServiceSettings::LoadFile(DataDirectory() + "/settings.json", error);
    std::string reason;
    if (!remoteConfigPath.empty() && !RemoteConfigService::LoadServedValuesFile(remoteConfigPath, reason)) {
        // An earlier reason stays in front, as in "first; second".
        error = error.empty() ? reason : error + "; " + reason;
        ok = false;
    }
    reason.clear();
    if (!eventsPath.empty() && !AnalyticsRecorder::OpenEventsFile(eventsPath, reason)) {
        error = error.empty() ? reason : error + "; " + reason;
        ok = false;
    }
    return ok;
}

}  // namespace platform
