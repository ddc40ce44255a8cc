#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace ember {

// Calls `work` with each number below `count`, on this thread and as many others as the processor has
// cores for, up to `most_threads` in all. It returns when all are done; `work` must not throw.
template <class Work>
void ForEachInParallel(int count, int most_threads, Work work) {
    static const int kCores = static_cast<int>(std::thread::hardware_concurrency());
    std::atomic<int> next = 0;
    const auto take_turns = [&] {
        for (int i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::jthread> threads;
    for (int i = 1; i < std::min({count, most_threads, kCores}); ++i) threads.emplace_back(take_turns);
    take_turns();
}

}  // namespace ember
