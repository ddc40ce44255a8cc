// Links: ember_game
// Measures a full ability refresh for a player who owns everything at its highest level.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "base/files.h"
#include "engine/scene/scene.h"
#include "game/data/chart_assistant.h"
#include "game/data/chart_csv.h"
#include "game/items/ability_assistant.h"
#include "game/server/current_user.h"
#include "tests/game/support/own_everything.h"

namespace ember {
namespace {

constexpr int kRuns = 2001;
constexpr double kGoalMilliseconds = 0.2;

bool Measure() {
    Charts& charts = ChartAssistant::main();
    LoadChartsFromCsv(charts, BuiltContentFolder() / "tables");
    CurrentUser::SetMain(std::make_unique<CurrentUser>());
    GiveAllEquipment(CurrentUser::main(), charts);
    GiveAllGrowth(CurrentUser::main(), charts);
    Scene scene;
    auto& ability = scene.root().AddChild("abilities").Add<AbilityAssistant>();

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
    fmt::print("Ability refresh at combat power {}: median {:.3f} ms, first {:.3f} ms (goal: under {} ms)\n",
               ability.RANKING_POWER(), median, first, kGoalMilliseconds);
    return median < kGoalMilliseconds && LoggedErrorCount() == 0;
}

}  // namespace
}  // namespace ember

int main() {
    return ember::Measure() ? 0 : 1;
}
