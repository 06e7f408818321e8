#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Severity of a log line.
enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

/// One line written to the log.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
};

/// The process log: plain lines with a level, printed to standard error and seen by captures.
class Log {
public:
    /// Writes one line at the given level.
    static void Write(LogLevel level, std::string_view message);
    /// Writes a debug line (printed only when the console level allows it).
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    /// Writes an informational line.
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    /// Writes a warning.
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    /// Writes an error.
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    /// Formats and writes an informational line.
    template <class... Args>
    static void Infof(fmt::format_string<Args...> format, Args&&... args) {
        Info(fmt::format(format, std::forward<Args>(args)...));
    }
    /// Formats and writes a warning.
    template <class... Args>
    static void Warningf(fmt::format_string<Args...> format, Args&&... args) {
        Warning(fmt::format(format, std::forward<Args>(args)...));
    }
    /// Formats and writes an error.
    template <class... Args>
    static void Errorf(fmt::format_string<Args...> format, Args&&... args) {
        Error(fmt::format(format, std::forward<Args>(args)...));
    }

    /// Lowest level printed to standard error (captures see every level).
    static void SetConsoleLevel(LogLevel level);
    /// Turns printing to standard error on or off.
    static void SetConsoleEnabled(bool enabled);
    /// Whether debug-only diagnostics (such as unknown operation names) are reported.
    static bool DebugDiagnostics();
};

/// Records every log line written while it is alive; captures nest.
class LogCapture {
public:
    /// Starts recording.
    LogCapture();
    /// Stops recording.
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// All lines recorded so far, oldest first.
    const std::vector<LogEntry>& Entries() const { return entries_; }
    /// Whether any recorded line contains the text.
    bool Contains(std::string_view text) const;
    /// How many recorded lines contain the text.
    int CountContaining(std::string_view text) const;
    /// How many recorded lines have the level.
    int Count(LogLevel level) const;
    /// Forgets the lines recorded so far.
    void Clear() { entries_.clear(); }

private:
    friend class Log;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
