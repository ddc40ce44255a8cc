/*
 * Plays an advertisement network with a single loaded flag that all unit ids share: Load sets it,
 * Show spends it, and outcomes reach the listener that Initialize must have stored beforehand.
 */
#include "platform/sandbox/sandbox_ads.h"

#include <utility>

namespace ember::platform {
namespace {

constexpr int kCountdownSeconds = 5;

}  // namespace

void SandboxAds::Initialize(const std::string&, std::function<void(Event)> listener) {
    listener_ = std::move(listener);
}

void SandboxAds::Load(const std::string&) {
    loaded_ = true;
    listener_(Event::loaded);
}

bool SandboxAds::IsReady(const std::string&) const {
    return loaded_;
}

void SandboxAds::Show(const std::string&) {
    // The exchange clears the flag even when no prompt is set, so each Show needs a Load of its
    // own.
    if (!std::exchange(loaded_, false) || !prompts_.advertisement) {
        listener_(Event::failed_to_display);
        return;
    }
    prompts_.advertisement(kCountdownSeconds, [this](bool finished) {
        if (finished) listener_(Event::reward);
        listener_(Event::hidden);
    });
}

}  // namespace ember::platform
