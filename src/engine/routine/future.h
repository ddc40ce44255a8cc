#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/log.h"
#include "engine/routine/routine.h"

namespace ember {

// An answer that arrives later. Copies share it, so whoever answers needs no care for a routine that has
// ended meanwhile. `co_await future` gives the value: at once if it is there, else in the frame's routine
// step.
template <class T>
class Future {
public:
    static Future Ready(T value) {
        Future future;
        future.Set(std::move(value));
        return future;
    }

    bool ready() const { return state_->value.has_value(); }
    const T& value() const { return state_->value.value(); }

    // Only the first answer counts.
    void Set(T value) const {
        if (ready()) return;
        const auto state = state_;
        state->value = std::move(value);
        for (const auto& action : std::exchange(state->actions, {})) {
            Guarded("answer", [&] { action(*state->value); });
        }
    }

    // Calls `action` inside Set, or now if the answer is there. It may run after its caller is gone.
    void Then(std::function<void(const T&)> action) const {
        if (ready()) return action(value());
        state_->actions.push_back(std::move(action));
    }

    auto operator co_await() const {
        struct Awaiter : Wait {
            Future future;
            T await_resume() const { return future.value(); }
        };
        return Awaiter{Until([future = *this] { return future.ready(); }), *this};
    }

private:
    struct State {
        std::optional<T> value;
        std::vector<std::function<void(const T&)>> actions;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The answer, or none after that many real seconds.
template <class T>
Task<std::optional<T>> WithTimeout(Future<T> future, double seconds) {
    co_await UntilOrTimeout([&future] { return future.ready(); }, seconds);
    co_return future.ready() ? std::optional<T>(future.value()) : std::nullopt;
}

}  // namespace ember
