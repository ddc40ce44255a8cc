/*
 * Turns analytics and attribution calls into lines of the debug log. Only LogEvent looks at the
 * collection switch; user properties, the user id, attribution and app activation are logged
 * whether or not collection is on.
 */
#include "platform/sandbox/log_analytics.h"

#include <fmt/format.h>

#include "base/log.h"

namespace ember::platform {

void LogAnalytics::SetSessionTimeout(std::chrono::minutes timeout) {
    LogDebug("analytics: sessions end after {} idle minutes", timeout.count());
}

void LogAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    LogDebug("analytics: user property {}={}", name, value);
}

void LogAnalytics::SetUserID(const std::string& id) {
    LogDebug("analytics: user {}", id);
}

void LogAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!collecting_) return;
    std::string line = name;
    for (const AnalyticsParameter& parameter : parameters) {
        // The value is a variant, so fmt formats whichever type it holds at the moment, and each
        // alternative has to be formattable. A parameter "level" holding 3 appends " level=3".
        std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); },
                   parameter.value);
    }
    LogDebug("analytics: {}", line);
}

void LogAnalytics::LogAttribution(const std::string& name, const AttributionValues& values) {
    std::string line = name;
    for (const auto& [key, value] : values) line += fmt::format(" {}={}", key, value);
    LogDebug("attribution: {}", line);
}

void LogAnalytics::ActivateApp() {
    LogDebug("social: app activated");
}

}  // namespace ember::platform
