// Links: ember_game ember_wiring
// The main screen with the fight running: what a drawn frame costs, how fast the game runs undrawn, and
// whether anything grows over eight unattended hours. docs/battle.md describes the players.
//
//     bench_main_stage [new|veteran|maxed|maxed-advancing] [SECONDS_PER_HOUR]
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <map>
#include <sstream>

#include "apps/common/game_app.h"
#include "apps/common/service_link.h"
#include "backend/operator.h"
#include "base/files.h"
#include "game/battle/rule/rule.h"
#include "game/core/flow/loading_state.h"
#include "game/data/chart_assistant.h"
#include "game/items/ability_assistant.h"
#include "game/server/back_end_assistant.h"
#include "game/ui/ui_assistant.h"
#include "tests/game/support/own_everything.h"
#include "tests/support/temporary_folder.h"

namespace ember {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kHours = 8;
constexpr int kSecondsPerHour = 3600;
constexpr int kDrawnSeconds = 20;
// Two sweeps of the pool.
constexpr int kRestSeconds = 130;
constexpr double kMegabyte = 1024 * 1024;

enum class Player { beginner, veteran, maxed, maxed_advancing };

const std::map<std::string_view, Player> kPlayers = {{"new", Player::beginner},
                                                     {"veteran", Player::veteran},
                                                     {"maxed", Player::maxed},
                                                     {"maxed-advancing", Player::maxed_advancing}};

double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double ResidentMegabytes() {
    double total_pages = 0;
    double resident_pages = 0;
    std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
    return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

// Resident memory can hide a leak for as long as it fills pages that were freed earlier.
double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

class Game {
public:
    explicit Game(Player player) {
        Launch();
        if (player == Player::veteran) {
            app_.reset();
            StoreVeteran();
            Launch();
        }
        if (player == Player::maxed || player == Player::maxed_advancing) {
            GiveAllEquipment(CurrentUser::main(), ChartAssistant::main());
            GiveAllGrowth(CurrentUser::main(), ChartAssistant::main());
            AbilityAssistant::main().Refresh();
        }
        CurrentUser::main().isBoss = player != Player::maxed;
    }

    void Step(bool draw = false) {
        now_ += kTicksPerSecond / kFramesPerSecond;
        app_->engine().Step(1.0 / kFramesPerSecond, draw);
    }

    void Play(int seconds) {
        for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) Step();
    }

    void StartFight() {
        Project::RunMainStage();
        AwaitFight();
    }

    // Ends the level and lets the pool destroy what it used.
    void Rest() {
        AwaitFight();
        Run(SessionAssistant::main().Quit());
        Play(kRestSeconds);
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
        Run(LoadGuest());
    }

    static Routine LoadGuest() {
        co_await BackEndAssistant::main().Login(LoginType::Guest);
        co_await ChartAssistant::main().SetupAsync();
        co_await LoadPlayer();
    }

    // The same veteran as in the journeys, whose script is a list of "set TABLE COLUMN JSON".
    void StoreVeteran() {
        backend::Operator service(folder_.path(), clock_);
        std::istringstream script(ReadFile(BuiltContentFolder().parent_path() / "veteran.play").value());
        for (std::string line; std::getline(script, line);) {
            std::string command, table, column, json;
            std::istringstream(line) >> command >> table >> column >> json;
            if (command == "set") service.SetColumn(service.LastPlayer(), table, column, json);
        }
    }

    void Run(Routine routine) {
        const RoutineHandle handle = BackEndAssistant::main().Start(std::move(routine));
        while (handle.running()) Step();
    }

    void AwaitFight() {
        while (!Session::current().isPlaying || IRule::Current()->mode() != RuleMode::wait) Step();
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

void MeasureDrawing(Game& game) {
    constexpr int kFrames = kDrawnSeconds * kFramesPerSecond;
    int draw_calls = 0;
    const double start = ProcessorSeconds();
    for (int frame = 0; frame < kFrames; ++frame) {
        game.Step(true);
        Engine::main().Paint();
        draw_calls = std::max(draw_calls, Engine::main().draw_calls());
    }
    fmt::print(
        "drawn at 540 x 960: {:.0f} frames a second on one core (goal 60), {} draw calls (at most 60), "
        "{:.0f} MB in all (at most 150 over an empty window)\n",
        kFrames / (ProcessorSeconds() - start), draw_calls, ResidentMegabytes());
}

struct Load {
    double objects = 0;
    double routines = 0;
    double resident = 0;
    double heap = 0;

    static Load Now() {
        return {static_cast<double>(Scene::main().object_count()),
                static_cast<double>(Scene::main().scheduler().count()), ResidentMegabytes(), HeapMegabytes()};
    }

    std::string Text() const {
        return fmt::format("{:.0f} objects, {:.1f} routines, {:.1f} MB resident, {:.2f} MB of heap", objects,
                           routines, resident, heap);
    }
};

void PrintGrowth(std::string_view title, const Load& first, const Load& last) {
    const auto growth = [&](double Load::* figure) { return 100 * (last.*figure / first.*figure - 1); };
    fmt::print("{}: objects {:+.1f}%, routines {:+.1f}%, resident {:+.1f}%, heap {:+.1f}% (each within 5%)\n",
               title, growth(&Load::objects), growth(&Load::routines), growth(&Load::resident),
               growth(&Load::heap));
}

// Objects and routines come and go with every kill, so an hour is told by their averages. Memory is what is
// left at its end.
Load PlayAnHour(Game& game, int seconds) {
    CurrentUser& user = CurrentUser::main();
    int levels = 0;
    const Subscription counting = SessionAssistant::main().onQuitting.Subscribe([&] { ++levels; });
    const int64_t kills_before = user.kill_monster_count();
    double objects = 0;
    double routines = 0;
    int lull = 0;
    int longest_lull = 0;
    for (int second = 0; second < seconds; ++second) {
        const int64_t kills = user.kill_monster_count();
        game.Play(1);
        lull = user.kill_monster_count() > kills ? 0 : lull + 1;
        longest_lull = std::max(longest_lull, lull);
        objects += Scene::main().object_count();
        routines += Scene::main().scheduler().count();
    }
    const Load load{objects / seconds, routines / seconds, ResidentMegabytes(), HeapMegabytes()};
    fmt::print("{}; {} kills, at most {} s without one; {} new levels, now {} in stage {}\n", load.Text(),
               user.kill_monster_count() - kills_before, longest_lull, levels,
               user.isBoss ? "advancing" : "farming", user.stage());
    return load;
}

// Nothing touches the game during the hours. The counts at rest, taken before and after, do not depend on
// what kind of fight an hour happened to hold.
void MeasureHours(Game& game, int seconds_per_hour) {
    game.Rest();
    const Load rest_before = Load::Now();
    fmt::print("at rest: {}\n", rest_before.Text());
    game.StartFight();

    const double start = ProcessorSeconds();
    std::vector<Load> hours;
    for (int hour = 1; hour <= kHours; ++hour) {
        fmt::print("hour {}: ", hour);
        hours.push_back(PlayAnHour(game, seconds_per_hour));
    }
    const double speed = kHours * seconds_per_hour / (ProcessorSeconds() - start);

    game.Rest();
    const Load rest_after = Load::Now();
    fmt::print("at rest: {}\n", rest_after.Text());
    PrintGrowth("hour 8 against hour 1", hours.front(), hours.back());
    PrintGrowth("at rest, after against before", rest_before, rest_after);
    fmt::print("{} errors (goal 0)\n", LoggedErrorCount());
    fmt::print("undrawn: {:.0f} simulated seconds a second (goal 100, aim 300)\n", speed);
}

int Measure(const std::vector<std::string_view>& arguments) {
    const auto player = kPlayers.find(arguments.empty() ? "new" : arguments[0]);
    const int seconds_per_hour = arguments.size() > 1 ? std::atoi(arguments[1].data()) : kSecondsPerHour;
    if (player == kPlayers.end() || seconds_per_hour <= 0) {
        fmt::print(stderr,
                   "usage: bench_main_stage [new|veteran|maxed|maxed-advancing] [SECONDS_PER_HOUR]\n");
        return 2;
    }
    Game game(player->second);
    game.StartFight();
    MeasureDrawing(game);
    MeasureHours(game, seconds_per_hour);
    return LoggedErrorCount() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
    return ember::Measure({argv + 1, argv + argc});
}
