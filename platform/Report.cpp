/*
 * Sends each message to the installed sink, or to standard error when there is none, with a mutex
 * guarding the sink.
 */
#include "platform/Report.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace platform {
namespace {

std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

ReportSink& Sink() {
    static ReportSink sink;
    return sink;
}

}  // namespace

void SetReportSink(ReportSink sink) {
    std::lock_guard lock(SinkMutex());
    Sink() = std::move(sink);
}

void Report(ReportLevel level, std::string_view message) {
    ReportSink sink;
    {
        // Copies the sink and calls it after unlocking, so a sink may itself report or replace the
        // sink without deadlock.
        std::lock_guard lock(SinkMutex());
        sink = Sink();
    }
    if (sink) {
        sink(level, message);
        return;
    }
    static const char* const NAMES[] = {"info", "warning", "error"};
    std::fprintf(stderr, "[%s] %s\n", NAMES[static_cast<int>(level)], std::string(message).c_str());
}

}  // namespace platform
