// Links: ember_base
// Measures how long the real game takes from its launch to the title's first frame. It needs a display:
// xvfb-run gives it one. Exits with 1 when a median misses the goal.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "tests/support/child_process.h"
#include "tests/support/temporary_folder.h"

namespace ember {
namespace {

constexpr int kRuns = 7;
constexpr double kGoalSeconds = 0.5;

double SecondsToTitle(const std::filesystem::path& data) {
    const auto start = std::chrono::steady_clock::now();
    ChildProcess game("emberstride", {"--data", data, "--size", "540x960", "--verbose"});
    for (std::string line; !line.ends_with("the title is on screen");) {
        const std::string before = std::exchange(line, game.ReadLine());
        if (line.empty()) throw std::runtime_error("the game ended: " + before);
    }
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    game.Signal(SIGTERM);
    game.Wait();
    return taken.count();
}

// Whether the median meets the goal.
bool Report(std::string_view name, std::vector<double> seconds) {
    std::ranges::sort(seconds);
    const double median = seconds[seconds.size() / 2];
    fmt::print("{}: median {:.3f} s, worst {:.3f} s (goal: {} s)\n", name, median, seconds.back(),
               kGoalSeconds);
    return median <= kGoalSeconds;
}

}  // namespace
}  // namespace ember

int main() try {
    using namespace ember;
    std::vector<double> first;
    std::vector<double> later;
    for (int run = 0; run < kRuns; ++run) {
        const TemporaryFolder data;
        first.push_back(SecondsToTitle(data.path()));
        later.push_back(SecondsToTitle(data.path()));
    }
    const bool first_met = Report("first start", first);
    const bool later_met = Report("later start", later);
    return first_met && later_met ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
