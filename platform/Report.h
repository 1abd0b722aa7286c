#pragma once
// How the stand-ins below the engine tell the game's log what went wrong. The engine routes
// these reports into its own log; without it they go to standard error.
#include <functional>
#include <string_view>

namespace platform {

enum class ReportLevel { Info, Warning, Error };

using ReportSink = std::function<void(ReportLevel, std::string_view)>;

void SetReportSink(ReportSink sink);
void Report(ReportLevel level, std::string_view message);

}  // namespace platform
