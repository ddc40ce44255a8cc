/*
 * Trades places with the platform's analytics on construction and puts the former one back on
 * destruction. In between, events reach only `lines`, in the order they were logged. Two of these
 * at once must end in the reverse order of their start, or the wrong one is put back.
 */
#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/analytics.h"
#include "platform/platform.h"

namespace ember {

// While it lives, each analytics event is kept as a line of text: its name and its parameters, but the date.
class RecordedEvents {
public:
    RecordedEvents() { other_.swap(platform::Current().analytics); }
    ~RecordedEvents() { other_.swap(platform::Current().analytics); }

    // Declared before `other_`, whose recorder keeps a reference to it, so it is also destroyed
    // after it.
    std::vector<std::string> lines;

private:
    struct Recorder final : platform::Analytics {
        explicit Recorder(std::vector<std::string>& lines) : lines(lines) {}

        void LogEvent(const std::string& name,
                      const std::vector<platform::AnalyticsParameter>& parameters) override {
            std::string& line = lines.emplace_back(name);
            for (const auto& [key, value] : parameters) {
                if (key == "date") continue;
                line += " " + key + "=";
                // Whatever type the parameter holds is written as text: a "level" of 3 adds "
                // level=3".
                line += std::visit([](const auto& held) { return fmt::to_string(held); }, value);
            }
        }
        void SetCollectionEnabled(bool) override {}
        void SetSessionTimeout(std::chrono::minutes) override {}
        void SetUserProperty(const std::string&, const std::string&) override {}
        void SetUserID(const std::string&) override {}
        void LogAttribution(const std::string&, const platform::AttributionValues&) override {}
        void ActivateApp() override {}

        std::vector<std::string>& lines;
    };

    std::unique_ptr<platform::Analytics> other_ = std::make_unique<Recorder>(lines);
};

}  // namespace ember
