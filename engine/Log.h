#pragma once
// The engine's log: info, warning, error and exception levels, written to standard error and
// kept in memory while a capture is active, so tests can inspect what was logged.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(const std::exception& error);
    static void Exception(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Lowest level written to standard error (captures see every level).
    static void SetEchoLevel(LogLevel level);
};

// While alive, records every log entry (thread-safe). Captures nest; each sees all entries
// written during its own lifetime.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear();

private:
    friend class Log;
    void Add(const LogEntry& entry);
    std::vector<LogEntry> _entries;
};

const char* LogLevelName(LogLevel level);

}  // namespace engine
