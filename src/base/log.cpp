/*
 * Filters, formats and delivers log lines. The level and the error count are atomics, read without
 * a lock, while the mutex guards the sink both when it is swapped and for as long as it runs.
 */
#include "base/log.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace ember {
namespace {

std::atomic<LogLevel> lowest_level = LogLevel::info;
std::atomic<int> error_count = 0;
// Recursive, because a sink that logs re-enters LogFormatted on a thread that already holds the
// lock.
std::recursive_mutex sink_mutex;
LogSink current_sink;

// Indexed by the value of LogLevel, so the order must match.
constexpr const char* kLevelNames[] = {"debug", "info", "warning", "error"};

}  // namespace

void SetLogLevel(LogLevel level) {
    lowest_level = level;
}

LogSink SetLogSink(LogSink sink) {
    const std::lock_guard lock(sink_mutex);
    return std::exchange(current_sink, std::move(sink));
}

int LoggedErrorCount() {
    return error_count;
}

void LogFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    if (level == LogLevel::error) ++error_count;
    if (level < lowest_level) return;
    const std::string line = fmt::vformat(format, args);
    const std::lock_guard lock(sink_mutex);
    if (current_sink) {
        current_sink(level, line);
    } else {
        std::fprintf(stderr, "%s: %s\n", kLevelNames[static_cast<int>(level)], line.c_str());
    }
}

}  // namespace ember
