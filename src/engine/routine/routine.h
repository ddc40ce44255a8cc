// Routines: coroutines that the scene steps once a frame.
//
//     Routine Door::Swing(double seconds) {
//         co_await Seconds(seconds);
//         const bool agreed = co_await AskPlayer();  // A nested Task<bool> runs to its end.
//     }
//
// A routine takes its parameters by value and is never a capturing lambda. It does nothing until it is
// started on a component or awaited. An exception passes to the routine that awaits it, and is logged at the
// top.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace ember {

enum class ResumePoint { update, fixed_step, end_of_frame };

namespace detail {
struct Strand;
bool IsStopped(const Strand& strand);
}  // namespace detail

// What a routine is waiting for. Make one with the functions below.
struct [[nodiscard]] Wait {
    ResumePoint point = ResumePoint::update;
    double seconds = 0;
    bool real_time = false;
    std::function<bool()> condition;

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiting) {
        return Suspend(*waiting.promise().strand, waiting);
    }
    void await_resume() const {}

private:
    bool Suspend(detail::Strand& strand, std::coroutine_handle<> waiting);
};

inline Wait NextFrame() {
    return {};
}

// After drawing, before the next update.
inline Wait EndOfFrame() {
    return {.point = ResumePoint::end_of_frame};
}

inline Wait NextFixedStep() {
    return {.point = ResumePoint::fixed_step};
}

// Timed waits end on a frame, and last at least one.
inline Wait Seconds(double seconds) {
    return {.seconds = seconds};
}

inline Wait RealSeconds(double seconds) {
    return {.seconds = seconds, .real_time = true};
}

// Tests `condition` now and then once a frame. If it holds already, no frame passes.
inline Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

// Like Until, but gives up after that many real seconds.
Wait UntilOrTimeout(std::function<bool()> condition, double seconds);

// Waits until `condition` has held without a break for more than `delay` game seconds: at least one frame.
Wait WaitWithDelay(std::function<bool()> condition, double delay = 0);

namespace detail {

struct PromiseBase {
    Strand* strand = nullptr;
    std::coroutine_handle<> parent = std::noop_coroutine();
    std::exception_ptr error;

    struct ResumeParent {
        std::coroutine_handle<> parent;

        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return parent; }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const { return {}; }
    ResumeParent final_suspend() const noexcept { return {parent}; }
    void unhandled_exception() { error = std::current_exception(); }
};

template <class T>
struct Result {
    std::optional<T> value;

    void return_value(T returned) { value.emplace(std::move(returned)); }
    T Take() { return std::move(*value); }
};

template <>
struct Result<void> {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

// A routine that gives a T to the routine that awaits it.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseBase, detail::Result<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Task() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> parent) {
        // A stopped routine runs on only to its next wait, and this is one: the nested body never starts.
        if (detail::IsStopped(*parent.promise().strand)) return std::noop_coroutine();
        frame_.promise().strand = parent.promise().strand;
        frame_.promise().parent = parent;
        return frame_;
    }
    T await_resume() {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
        return frame_.promise().Take();
    }

private:
    friend class Scheduler;

    explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

using Routine = Task<>;

// A started routine. Dropping the handle leaves it running; awaiting it waits until it ends or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool running() const;
    // A routine that is executing right now goes on to its next wait, and stops there.
    void Stop() const;
    Wait operator co_await() const {
        return Until([handle = *this] { return !handle.running(); });
    }

private:
    friend class Scheduler;

    std::weak_ptr<detail::Strand> strand_;
};

// Waits, then calls `action` once: Start(After(Seconds(3), ...)).
Routine After(Wait wait, std::function<void()> action);
// Calls `action` at once, and then every `seconds` of game time.
Routine Every(double seconds, std::function<void()> action);

}  // namespace ember
