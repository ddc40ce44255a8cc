/*
 * Steps coroutines at set points of a frame. Add takes over a routine's frame and puts it in a
 * Strand, RunFirstStep carries it to its first wait, and Run resumes the strands whose wait is
 * due. Wait::Suspend records in the strand which nested coroutine waits, for what and until when;
 * IsDue and Step read that later. RunFirstStep must come before the next update pass, since `wait`
 * is null until the routine first waits.
 */
#include "engine/routine/scheduler.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/time.h"

namespace ember {
namespace detail {

// A started routine with everything nested in it.
struct Strand {
    // Sums of frame durations fall a hair short of the round numbers that routines wait for.
    static constexpr double kTimeSlack = 1e-7;

    std::coroutine_handle<Routine::promise_type> root;
    std::coroutine_handle<> innermost;
    ResumePoint point = ResumePoint::update;
    // Not owned: the Wait belongs to the suspended coroutine, and the pointer holds good while
    // that stays suspended there.
    const Wait* wait = nullptr;
    int64_t wait_frame = 0;
    double due = 0;
    bool executing = false;
    bool stopped = false;
    bool tween = false;

    void Stop() {
        stopped = true;
        // A coroutine must not be destroyed while it runs, so Step calls this again afterwards.
        // `root` is emptied first, so that a destructor which stops the routine again finds
        // nothing to destroy.
        if (!executing && root) std::exchange(root, {}).destroy();
    }

    bool IsDue(const Time& time) const {
        if (point != ResumePoint::update) return true;
        // Asking for a later frame makes even Seconds(0) last one.
        return wait_frame < time.frame &&
               (wait->real_time ? time.unscaled_now : time.now) + kTimeSlack >= due;
    }

    void Step() {
        // The condition may stop its own routine too, so it counts as part of the execution.
        executing = true;
        const bool sound = Guarded("routine", [this] {
            if (wait && wait->condition && (!wait->condition() || stopped)) return;
            innermost.resume();
            if (root.promise().error) std::rethrow_exception(root.promise().error);
        });
        executing = false;
        if (!sound || stopped || root.done()) Stop();
    }
};

bool IsStopped(const Strand& strand) {
    return strand.stopped;
}

}  // namespace detail

bool Wait::Suspend(detail::Strand& strand, std::coroutine_handle<> waiting) {
    // A stopped routine suspends whatever its condition says, or it would run on past this wait.
    if (!strand.stopped && condition && condition()) return false;
    const Time& time = Time::main();
    strand.innermost = waiting;
    strand.point = point;
    strand.wait = this;
    strand.wait_frame = time.frame;
    strand.due = (real_time ? time.unscaled_now : time.now) + seconds;
    return true;
}

bool RoutineHandle::running() const {
    const auto strand = strand_.lock();
    return strand && !strand->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto strand = strand_.lock()) strand->Stop();
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::Add(Routine routine) {
    const auto& strand = strands_.emplace_back(std::make_shared<detail::Strand>());
    strand->innermost = strand->root = std::exchange(routine.frame_, {});
    // Set before the first step, because waits and nested tasks find their strand through the
    // promise.
    strand->root.promise().strand = strand.get();
    RoutineHandle handle;
    handle.strand_ = strand;
    return handle;
}

void Scheduler::RunFirstStep(const RoutineHandle& handle) {
    handle.strand_.lock()->Step();
}

void Scheduler::Run(ResumePoint point) {
    const Time& time = Time::main();
    // Routines started along the way are left for the next pass.
    const size_t count = strands_.size();
    for (size_t i = 0; i < count; ++i) {
        // A step may start routines and so make strands_ reallocate; the Strand itself stays put,
        // and the loop goes by index.
        detail::Strand& strand = *strands_[i];
        if (strand.point == point && !strand.stopped && strand.IsDue(time)) strand.Step();
    }
    // Ended strands stay listed until the frame's last pass, which is why count() has to leave out
    // the stopped ones.
    if (point == ResumePoint::end_of_frame)
        std::erase_if(strands_, [](const auto& strand) { return !strand->root; });
}

void Scheduler::StopAll() {
    for (size_t i = 0; i < strands_.size(); ++i) strands_[i]->Stop();
}

int Scheduler::count() const {
    return static_cast<int>(std::ranges::count(strands_, false, &detail::Strand::stopped));
}

void Scheduler::MarkAsTween(const RoutineHandle& handle) {
    if (const auto strand = handle.strand_.lock()) strand->tween = true;
}

void Scheduler::StopTweens() {
    // Goes by index, since destroying a routine runs destructors, and these may add strands.
    for (size_t i = 0; i < strands_.size(); ++i) {
        if (strands_[i]->tween) strands_[i]->Stop();
    }
}

}  // namespace ember
