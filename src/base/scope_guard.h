#pragma once

#include <utility>

namespace ember {

// Runs an action when its scope ends, also when the routine that holds it is stopped midway.
template <class Action>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Action action) : action_(std::move(action)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard() { action_(); }

private:
    Action action_;
};

// Sets a flag (busy, input locked) for as long as the returned guard lives.
inline auto RaiseFlag(bool& flag) {
    flag = true;
    return ScopeGuard([&flag] { flag = false; });
}

}  // namespace ember
