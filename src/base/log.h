// The debug log. Lines go to standard error unless a sink is installed; errors are counted, so that tests
// and playtests can fail on them.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

namespace ember {

enum class LogLevel { debug, info, warning, error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Lines below `level` are dropped. The default is info.
void SetLogLevel(LogLevel level);
// Sends lines to `sink` (an empty one: to standard error) and returns the sink that it replaces.
LogSink SetLogSink(LogSink sink);
int LoggedErrorCount();
void LogFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
    LogFormatted(LogLevel::debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    LogFormatted(LogLevel::info, format, fmt::make_format_args(args...));
}

// Something outside the program went wrong, and the program copes.
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    LogFormatted(LogLevel::warning, format, fmt::make_format_args(args...));
}

// The program or its content is at fault.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    LogFormatted(LogLevel::error, format, fmt::make_format_args(args...));
}

// Runs one unit of work (a handler, a hook, a task). An exception ends only that unit and is logged.
template <class Work>
bool Guarded(std::string_view what, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        LogError("{}: {}", what, error.what());
        return false;
    }
}

}  // namespace ember
