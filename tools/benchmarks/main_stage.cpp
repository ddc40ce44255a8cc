// Links: ember_game ember_wiring
// The main screen with the fight running, for a hero who owns everything and so kills fastest: what a drawn
// frame costs, how fast the game runs undrawn, and whether anything grows over eight unattended hours.
// The hero farms, which takes it past the end of the field; with the argument "advance" it clears chapters.
#include <fmt/format.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

#include "apps/common/game_app.h"
#include "apps/common/service_link.h"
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

double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double ResidentMegabytes() {
    double total_pages = 0;
    double resident_pages = 0;
    std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
    return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

class Game {
public:
    explicit Game(bool advancing) {
        while (!Project::main().IsLoaded) Step();
        Project::main().stateMachine.Register(Project::SceneState::Login, std::make_unique<State>());
        const RoutineHandle start = BackEndAssistant::main().Start(StartFighting(advancing));
        while (start.running()) Step();
    }

    void Step(bool draw = false) {
        now_ += kTicksPerSecond / kFramesPerSecond;
        app_.engine().Step(1.0 / kFramesPerSecond, draw);
    }

private:
    static Routine StartFighting(bool advancing) {
        co_await BackEndAssistant::main().Login(LoginType::Guest);
        co_await ChartAssistant::main().SetupAsync();
        co_await LoadPlayer();
        GiveAllEquipment(CurrentUser::main(), ChartAssistant::main());
        GiveAllGrowth(CurrentUser::main(), ChartAssistant::main());
        AbilityAssistant::main().Refresh();
        CurrentUser::main().isBoss = advancing;
        Project::RunMainStage();
        co_await Until([] { return IRule::Current() && IRule::Current()->mode() == RuleMode::wait; });
    }

    TemporaryFolder folder_;
    Ticks now_ = ToTicks({2030, 1, 1, 9});
    std::function<Ticks()> clock_ = [this] { return now_; };
    std::unique_ptr<platform::Transport> transport_ = OpenService({.threading = platform::Threading::none,
                                                                   .data = folder_.path(),
                                                                   .content = BuiltContentFolder(),
                                                                   .utc_clock = clock_});
    platform::Device device_{clock_, [] { return Ticks{0}; }, [] { return true; }};
    GameApp app_{{.platform = {folder_.path(), BuiltContentFolder(), "", device_, [](auto) { return true; }},
                  .clock = [this] { return std::chrono::milliseconds(now_ / kTicksPerMillisecond); }},
                 *transport_};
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

// Objects and routines come and go with every kill, so an hour is told by their averages.
struct Hour {
    double objects = 0;
    double routines = 0;
    double megabytes = 0;
    int longest_lull = 0;
};

Hour PlayAnHour(Game& game) {
    Hour hour;
    int lull = 0;
    for (int second = 0; second < kSecondsPerHour; ++second) {
        const int64_t kills = CurrentUser::main().kill_monster_count();
        for (int frame = 0; frame < kFramesPerSecond; ++frame) game.Step();
        lull = CurrentUser::main().kill_monster_count() > kills ? 0 : lull + 1;
        hour.longest_lull = std::max(hour.longest_lull, lull);
        hour.objects += Scene::main().object_count() / double{kSecondsPerHour};
        hour.routines += static_cast<double>(Scene::main().scheduler().count()) / kSecondsPerHour;
    }
    hour.megabytes = ResidentMegabytes();
    return hour;
}

void MeasureHours(Game& game) {
    int levels = 0;
    const Subscription counting = SessionAssistant::main().onQuitting.Subscribe([&] { ++levels; });
    const double start = ProcessorSeconds();
    std::vector<Hour> hours;
    while (std::ssize(hours) < kHours) {
        const Hour& hour = hours.emplace_back(PlayAnHour(game));
        fmt::print(
            "hour {}: {:.0f} objects, {:.1f} routines, {:.1f} MB, at most {} s without a kill; "
            "stage {}, {} kills, {} new levels\n",
            hours.size(), hour.objects, hour.routines, hour.megabytes, hour.longest_lull,
            CurrentUser::main().stage(), CurrentUser::main().kill_monster_count(), levels);
    }
    const auto growth = [&](double Hour::* figure) {
        return 100 * (hours.back().*figure / hours.front().*figure - 1);
    };
    fmt::print(
        "growth: objects {:+.1f}%, routines {:+.1f}%, memory {:+.1f}% (each at most 5%); {} errors (goal "
        "0)\n",
        growth(&Hour::objects), growth(&Hour::routines), growth(&Hour::megabytes), LoggedErrorCount());
    fmt::print("undrawn: {:.0f} simulated seconds a second (goal 100, aim 300)\n",
               kHours * kSecondsPerHour / (ProcessorSeconds() - start));
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
    ember::Game game(argc > 1 && std::string_view(argv[1]) == "advance");
    ember::MeasureDrawing(game);
    ember::MeasureHours(game);
    return ember::LoggedErrorCount() == 0 ? 0 : 1;
}
