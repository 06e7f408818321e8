/*
 * Passes each log line first to the live captures and then, if the switch and the level allow, to
 * a spdlog logger on standard error. One shared state holds the settings, the capture list and the
 * logger, which is made when the first line is printed.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {
namespace {

struct LogState {
    LogLevel consoleLevel = LogLevel::Info;
    bool consoleEnabled = true;
    // Not owned: each capture adds itself when constructed and removes itself when destroyed.
    std::vector<LogCapture*> captures;
    std::shared_ptr<spdlog::logger> console;
};

LogState& State() {
    // Made on the first call, so logging works even from another file's static initialisers.
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    // Captures come before the console test: at console level Info, a Debug line is recorded but
    // not printed.
    for (LogCapture* capture : state.captures)
        capture->entries_.push_back(LogEntry{level, std::string(message)});
    if (!state.consoleEnabled || level < state.consoleLevel) return;
    if (!state.console) {
        state.console = spdlog::stderr_color_st("draventa");
        state.console->set_pattern("[%l] %v");
        // Opens spdlog's own filter, which starts at info, so that consoleLevel alone decides.
        state.console->set_level(spdlog::level::trace);
    }
    // The message is passed as an argument, so braces in it are not read as a format.
    state.console->log(ToSpd(level), "{}", message);
}

void Log::SetConsoleLevel(LogLevel level) {
    State().consoleLevel = level;
}

void Log::SetConsoleEnabled(bool enabled) {
    State().consoleEnabled = enabled;
}

bool Log::DebugDiagnostics() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

LogCapture::LogCapture() {
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::erase(State().captures, this);
}

bool LogCapture::Contains(std::string_view text) const {
    return CountContaining(text) > 0;
}

int LogCapture::CountContaining(std::string_view text) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        // An empty text is found in every line.
        return e.message.find(text) != std::string::npos;
    }));
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
