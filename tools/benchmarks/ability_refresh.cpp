// Links: ember_game ember_wiring
// Measures a full ability refresh for the late-game player of the journeys, stored on an embedded service and
// loaded by the game's own readers; then for a player who owns everything at its highest level. The goal
// holds for both. Exits with 1 when a median misses it.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <sstream>
#include <vector>

#include "apps/common/game_app.h"
#include "apps/common/service_link.h"
#include "backend/operator.h"
#include "base/files.h"
#include "game/core/flow/loading_state.h"
#include "game/core/project.h"
#include "game/data/chart_assistant.h"
#include "game/items/ability_assistant.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "tests/game/support/own_everything.h"
#include "tests/support/temporary_folder.h"

namespace ember {
namespace {

constexpr int kRuns = 2001;
constexpr double kGoalMilliseconds = 0.2;
constexpr double kFrameSeconds = 1.0 / 60;

// The game without pages, signed in as the veteran of tests/journeys/veteran.play.
class VeteranGame {
public:
    VeteranGame() {
        Launch();
        app_.reset();
        StoreVeteran();
        Launch();
    }

private:
    void Launch() {
        app_.emplace(
            GameApp::Setup{
                .platform = {folder_.path(), BuiltContentFolder(), "", device_, [](auto) { return true; }},
                .clock = [this] { return std::chrono::milliseconds(now_ / kTicksPerMillisecond); }},
            *transport_);
        while (!Project::main().IsLoaded) Step();
        Project::main().stateMachine.Register(Project::SceneState::Login, std::make_unique<State>());
        const RoutineHandle loading = BackEndAssistant::main().Start(LoadGuest());
        while (loading.running()) Step();
    }

    static Routine LoadGuest() {
        co_await BackEndAssistant::main().Login(LoginType::Guest);
        co_await ChartAssistant::main().SetupAsync();
        co_await LoadPlayer();
    }

    // The script is a list of "set TABLE COLUMN JSON", with comments and a final kill.
    void StoreVeteran() {
        backend::Operator service(folder_.path(), clock_);
        std::istringstream script(ReadFile(BuiltContentFolder().parent_path() / "veteran.play").value());
        for (std::string line; std::getline(script, line);) {
            std::string command, table, column, json;
            std::istringstream(line) >> command >> table >> column >> json;
            if (command == "set") service.SetColumn(service.LastPlayer(), table, column, json);
        }
    }

    void Step() {
        now_ += SecondsToTicks(kFrameSeconds);
        app_->engine().Step(kFrameSeconds);
    }

    TemporaryFolder folder_;
    Ticks now_ = ToTicks({2030, 1, 1, 9});
    std::function<Ticks()> clock_ = [this] { return now_; };
    std::unique_ptr<platform::Transport> transport_ = OpenService({.threading = platform::Threading::none,
                                                                   .data = folder_.path(),
                                                                   .content = BuiltContentFolder(),
                                                                   .utc_clock = clock_});
    platform::Device device_{clock_, [] { return Ticks{0}; }, [] { return true; }};
    std::optional<GameApp> app_;
};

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
        player, ability.RANKING_POWER(), median, first, kGoalMilliseconds);
    return median < kGoalMilliseconds;
}

}  // namespace
}  // namespace ember

int main() try {
    using namespace ember;
    const VeteranGame game;
    const bool veteran = Measure("the veteran");
    GiveAllEquipment(CurrentUser::main(), ChartAssistant::main());
    GiveAllGrowth(CurrentUser::main(), ChartAssistant::main());
    const bool everything = Measure("one who owns everything at its highest");
    return veteran && everything && LoggedErrorCount() == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
