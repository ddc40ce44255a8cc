#pragma once

#include "platform/app_store.h"
#include "platform/prompts.h"

namespace ember::platform {

// A desktop has no shop that could replace the running app, so no update is ever on offer and the
// game shows its own version page. The review flow is a dialog.
class SandboxAppStore final : public AppStore {
public:
    explicit SandboxAppStore(const Prompts& prompts) : prompts_(prompts) {}

    void CheckForUpdate(std::function<void(bool)> done) override { done(false); }
    void StartImmediateUpdate(std::function<void()> done) override { done(); }

    void RequestReview(std::function<void(std::string)> done) override {
        done(prompts_.review ? "" : kUnavailable);
    }

    void LaunchReview(std::function<void(std::string)> done) override {
        if (!prompts_.review) return done(kUnavailable);
        prompts_.review([done = std::move(done)] { done(""); });
    }

private:
    static constexpr const char* kUnavailable = "Unavailable";

    const Prompts& prompts_;
};

}  // namespace ember::platform
