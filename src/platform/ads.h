#pragma once

#include <functional>
#include <string>

namespace ember::platform {

// Rewarded advertisements of one ad unit. Events arrive on the main thread, and `reward` always
// comes before `hidden`.
class Ads {
public:
    enum class Event { loaded, load_failed, reward, hidden, failed_to_display };

    virtual ~Ads() = default;

    virtual void Initialize(const std::string& sdk_key, std::function<void(Event)> listener) = 0;
    virtual void Load(const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Show(const std::string& unit) = 0;
};

}  // namespace ember::platform
