// Links: ember_game ember_wiring
// Measures a full ability refresh for the late-game player of the journeys, stored on an embedded service and
// loaded by the game's own readers; then for a player who owns everything at its highest level. The goal
// holds for both, and for the first refresh as well as the median. Exits with 1 when one misses it.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/data/chart_assistant.h"
#include "game/items/ability_assistant.h"
#include "game/server/current_user.h"
#include "tests/game/support/own_everything.h"
#include "tools/benchmarks/guest_game.h"

namespace ember {
namespace {

constexpr int kRuns = 2001;
constexpr double kGoalMilliseconds = 0.2;

bool Measure(std::string_view player) {
    AbilityAssistant& ability = AbilityAssistant::main();
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        ability.Refresh();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const double first = times.front();
    std::ranges::sort(times);
    const double median = times[kRuns / 2];
    fmt::print(
        "Ability refresh for {} at combat power {}: median {:.4f} ms, first {:.4f} ms (goal: under {} ms)\n",
        player, ability.RankingPower(), median, first, kGoalMilliseconds);
    return median < kGoalMilliseconds && first < kGoalMilliseconds;
}

}  // namespace
}  // namespace ember

int main() try {
    using namespace ember;
    const GuestGame game(/*veteran=*/true);
    const bool veteran = Measure("the veteran");
    GiveAllEquipment(CurrentUser::main(), ChartAssistant::main());
    GiveAllGrowth(CurrentUser::main(), ChartAssistant::main());
    const bool everything = Measure("one who owns everything at its highest");
    return veteran && everything && LoggedErrorCount() == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
