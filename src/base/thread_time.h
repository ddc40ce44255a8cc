#pragma once

#include <chrono>
#include <ctime>

namespace ember {

// The processor time that this thread has had, which other work on a busy machine does not add to.
inline std::chrono::nanoseconds ThreadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace ember
