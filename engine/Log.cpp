/*
 * Sends each message to the live captures and, from the echo level up, to standard error. The
 * convenience methods funnel into Log::Write, which holds one mutex shared with the captures'
 * registration, reads and clearing. A static initializer also routes platform reports into the
 * same path.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "platform/Report.h"

namespace engine {
namespace {

// The stand-ins below the engine report through platform::Report; their reports join this log.
const bool g_platformReportsRouted = [] {
    // Runs during static initialization; the returned bool just gives the lambda a variable to
    // initialize.
    platform::SetReportSink([](platform::ReportLevel level, std::string_view message) {
        Log::Write(level == platform::ReportLevel::Info      ? LogLevel::Info
                   : level == platform::ReportLevel::Warning ? LogLevel::Warning
                                                             : LogLevel::Error,
                   message);
    });
    return true;
}();
// Created on first use, so static initializers in other files can log before this file's own have
// run.
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> c;
    return c;
}
LogLevel g_echoLevel = LogLevel::Info;
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(LogMutex());
    LogEntry entry{level, std::string(message)};
    for (auto* c : Captures()) c->Add(entry);
    // Levels compare by enumerator order: with the echo level at Error (2), Warning (1) is dropped
    // and Exception (3) is printed.
    if (static_cast<int>(level) >= static_cast<int>(g_echoLevel)) {
        // The view need not end in a null character, so its length is passed as the precision.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }
void Log::Exception(const std::exception& error) { Write(LogLevel::Exception, error.what()); }
void Log::Exception(std::string_view message) { Write(LogLevel::Exception, message); }

void Log::SetEchoLevel(LogLevel level) {
    std::lock_guard lock(LogMutex());
    g_echoLevel = level;
}

LogCapture::LogCapture() {
    std::lock_guard lock(LogMutex());
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(LogMutex());
    auto& c = Captures();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

// Log::Write calls this with the mutex held; locking that non-recursive mutex again here could
// deadlock.
void LogCapture::Add(const LogEntry& entry) { _entries.push_back(entry); }

// Returns a copy, so the caller can iterate while other threads keep logging.
std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(LogMutex());
    return _entries;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(LogMutex());
    return std::any_of(_entries.begin(), _entries.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(LogMutex());
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(),
                                          [&](const LogEntry& e) { return e.level == level; }));
}

// The capture stays registered and keeps recording later entries.
void LogCapture::Clear() {
    std::lock_guard lock(LogMutex());
    _entries.clear();
}

}  // namespace engine
