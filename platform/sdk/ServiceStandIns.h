#pragma once
// Start-up of the outside-service stand-ins from the command line: the remote configuration
// file (--remote-config, served as the fetched values), the events file (--events, analytics
// and attribution events appended as JSON lines) and the services' build settings from the
// data directory's settings.json. Call it once the engine runtime exists (a new runtime
// clears the stand-ins).
#include <string>

namespace platform {

// Empty paths leave that part off. False with the reason in `error` when a file cannot be
// read or opened; what did load stays in effect.
bool ConfigureServicesFromCommandLine(const std::string& remoteConfigPath, const std::string& eventsPath,
                                      std::string& error);

}  // namespace platform
