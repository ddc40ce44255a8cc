#pragma once

#include "platform/analytics.h"

namespace ember::platform {

// Writes every analytics and attribution event to the debug log. Nothing leaves the device.
class LogAnalytics final : public Analytics {
public:
    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void SetSessionTimeout(std::chrono::minutes timeout) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserID(const std::string& id) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void LogAttribution(const std::string& name, const AttributionValues& values) override;
    void ActivateApp() override;

private:
    bool collecting_ = true;
};

}  // namespace ember::platform
