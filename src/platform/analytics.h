#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ember::platform {

// One named value of an analytics event. Names may repeat within an event.
struct AnalyticsParameter {
    AnalyticsParameter(std::string name, std::integral auto number)
        : name(std::move(name)), value(static_cast<std::int64_t>(number)) {}
    AnalyticsParameter(std::string name, std::floating_point auto number)
        : name(std::move(name)), value(static_cast<double>(number)) {}
    AnalyticsParameter(std::string name, std::string text) : name(std::move(name)), value(std::move(text)) {}

    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

using AttributionValues = std::vector<std::pair<std::string, std::string>>;

// Where the game reports how it is played: the analytics, attribution and social services.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeout(std::chrono::minutes timeout) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserID(const std::string& id) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;

    virtual void LogAttribution(const std::string& name, const AttributionValues& values) = 0;

    // Starts the social service if need be and tells it that the app is in use.
    virtual void ActivateApp() = 0;
};

}  // namespace ember::platform
