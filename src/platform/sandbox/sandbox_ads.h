#pragma once

#include "platform/ads.h"
#include "platform/prompts.h"

namespace ember::platform {

// Stands in for an advertisement network: every advertisement is a short countdown.
class SandboxAds final : public Ads {
public:
    explicit SandboxAds(const Prompts& prompts) : prompts_(prompts) {}

    void Initialize(const std::string& sdk_key, std::function<void(Event)> listener) override;
    void Load(const std::string& unit) override;
    bool IsReady(const std::string& unit) const override;
    void Show(const std::string& unit) override;

private:
    const Prompts& prompts_;
    std::function<void(Event)> listener_;
    bool loaded_ = false;
};

}  // namespace ember::platform
