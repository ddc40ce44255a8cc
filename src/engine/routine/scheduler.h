#pragma once

#include <memory>
#include <vector>

#include "engine/routine/routine.h"

namespace ember {

// Holds the started routines and resumes those whose wait is over, in the order in which they started.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    RoutineHandle Add(Routine routine);
    static void RunFirstStep(const RoutineHandle& handle);
    void Run(ResumePoint point);
    void StopAll();
    int count() const;

    // Tweens are routines that can be stopped all together.
    static void MarkAsTween(const RoutineHandle& handle);
    void StopTweens();

private:
    std::vector<std::shared_ptr<detail::Strand>> strands_;
};

}  // namespace ember
