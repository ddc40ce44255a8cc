#pragma once

#include <functional>
#include <string>

namespace ember::platform {

// What the shop that installed the app offers it: in-app updates and the review flow. Answers
// arrive on the main thread, possibly before the call returns.
class AppStore {
public:
    virtual ~AppStore() = default;

    virtual void CheckForUpdate(std::function<void(bool available)> done) = 0;
    // A finished update replaces the app, so `done` means cancelled or failed.
    virtual void StartImmediateUpdate(std::function<void()> done) = 0;

    // Both answer with the name of their error, which is empty on success.
    virtual void RequestReview(std::function<void(std::string error)> done) = 0;
    virtual void LaunchReview(std::function<void(std::string error)> done) = 0;
};

}  // namespace ember::platform
