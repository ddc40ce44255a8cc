// Links: ember_game ember_wiring
// The main screen with the fight running: what a drawn frame costs, how fast the game runs undrawn, and
// whether anything grows over eight unattended hours. docs/battle.md describes the players. It needs a
// display (xvfb-run gives it one), and fails when a goal is missed.
//
//     bench_main_stage [new|veteran|maxed|maxed-advancing] [SECONDS_PER_HOUR]
#include <fmt/format.h>

#include <map>

#include "game/battle/rule/rule.h"
#include "game/data/chart_assistant.h"
#include "game/items/ability_assistant.h"
#include "game/ui/ui_assistant.h"
#include "tests/game/support/own_everything.h"
#include "tools/benchmarks/guest_game.h"
#include "tools/benchmarks/measuring.h"

namespace ember {
namespace {

constexpr int kHours = 8;
constexpr int kSecondsPerHour = 3600;
constexpr int kDrawnSeconds = 20;
// Two sweeps of the pool.
constexpr int kRestSeconds = 130;

// The goals, besides a drawn frame's.
constexpr double kMostMegabytesOverAnEmptyWindow = 150;
constexpr double kLeastSimulatedSecondsPerSecond = 100;
constexpr double kMostGrowthPercent = 5;
// A boss may take its whole clock and its banner, and a lost one a reload: longer without a kill is a stall.
constexpr int kLongestLullSeconds = 60;
constexpr int kWarmUpSeconds = 180;

enum class Player { beginner, veteran, maxed, maxed_advancing };

const std::map<std::string_view, Player> kPlayers = {{"new", Player::beginner},
                                                     {"veteran", Player::veteran},
                                                     {"maxed", Player::maxed},
                                                     {"maxed-advancing", Player::maxed_advancing}};

class Game : public GuestGame {
public:
    explicit Game(Player player) : GuestGame(player == Player::veteran) {
        if (player == Player::maxed || player == Player::maxed_advancing) {
            GiveAllEquipment(CurrentUser::main(), ChartAssistant::main());
            GiveAllGrowth(CurrentUser::main(), ChartAssistant::main());
            AbilityAssistant::main().Refresh();
        }
        CurrentUser::main().isBoss = player != Player::maxed;
        // Nothing touches the game, so a content's tour would wait over the fight for good, the first page
        // of its kind kept from then on.
        UIAssistant::main().run_tutorial = false;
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
    void AwaitFight() {
        while (!Session::current().is_playing || IRule::Current()->mode() != RuleMode::wait) Step();
    }
};

void MeasureDrawing(Game& game, EmptyWindow& window, Verdicts& verdicts) {
    const DrawnFrames drawn = DrawFrames(game, window, kDrawnSeconds);
    CheckFrames(verdicts, drawn);
    verdicts.Check(drawn.resident - window.resident() <= kMostMegabytesOverAnEmptyWindow,
                   "{:.0f} MB over the empty window's {:.0f} MB (at most {:.0f})",
                   drawn.resident - window.resident(), window.resident(), kMostMegabytesOverAnEmptyWindow);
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

// How an hour went, for the comparison of hours that were spent alike.
struct Hour {
    Load load;
    bool advancing_at_start = false;
    bool advancing_at_end = false;
    int longest_lull = 0;
};

// Objects and routines come and go with every kill, so an hour is told by their averages. Memory is what is
// left at its end.
Hour PlayAnHour(Game& game, int seconds) {
    CurrentUser& user = CurrentUser::main();
    Hour hour{.advancing_at_start = user.isBoss};
    int levels = 0;
    const Subscription counting = SessionAssistant::main().on_quitting.Subscribe([&] { ++levels; });
    const int64_t kills_before = user.kill_monster_count();
    double objects = 0;
    double routines = 0;
    int lull = 0;
    for (int second = 0; second < seconds; ++second) {
        const int64_t kills = user.kill_monster_count();
        game.Play(1);
        lull = user.kill_monster_count() > kills ? 0 : lull + 1;
        hour.longest_lull = std::max(hour.longest_lull, lull);
        objects += Scene::main().object_count();
        routines += Scene::main().scheduler().count();
    }
    hour.load = {objects / seconds, routines / seconds, ResidentMegabytes(), HeapMegabytes()};
    hour.advancing_at_end = user.isBoss;
    fmt::print("{}; {} kills, at most {} s without one; {} new levels, now {} in stage {}\n",
               hour.load.Text(), user.kill_monster_count() - kills_before, hour.longest_lull, levels,
               hour.advancing_at_end ? "advancing" : "farming", user.stage());
    return hour;
}

void PrintGrowth(std::string_view title, const Load& first, const Load& last) {
    const auto growth = [&](double Load::* figure) { return 100 * (last.*figure / first.*figure - 1); };
    fmt::print("{}: objects {:+.1f}%, routines {:+.1f}%, resident {:+.1f}%, heap {:+.1f}%\n", title,
               growth(&Load::objects), growth(&Load::routines), growth(&Load::resident), growth(&Load::heap));
}

void CheckGrowth(Verdicts& verdicts, std::string_view title, const Load& first, const Load& last) {
    const auto check = [&](std::string_view name, double Load::* figure) {
        const double growth = 100 * (last.*figure / first.*figure - 1);
        verdicts.Check(std::abs(growth) <= kMostGrowthPercent, "{}: {} {:+.1f}% (within {:.0f}%)", title,
                       name, growth, kMostGrowthPercent);
    };
    check("objects", &Load::objects);
    check("routines", &Load::routines);
    check("resident memory", &Load::resident);
    check("heap", &Load::heap);
}

// The first hour spent like the last: an advancing player fights other rounds and bosses than a farming one,
// so their averages compare only once it has settled. Which hour that is, is printed with the comparison.
size_t FirstSettledHour(const std::vector<Hour>& hours) {
    const bool last = hours.back().advancing_at_end;
    const auto settled = [&](const Hour& hour) {
        return hour.advancing_at_start == last && hour.advancing_at_end == last;
    };
    size_t first = hours.size() - 1;
    while (first > 0 && settled(hours[first - 1])) --first;
    return first;
}

// Nothing touches the game during the hours. The counts at rest, taken before and after, do not depend on
// what kind of fight an hour happened to hold.
void MeasureHours(Game& game, int seconds_per_hour, Verdicts& verdicts) {
    // A first fight makes the pages that the main stage keeps from then on, such as the chat's ticker and,
    // after a boss is lost, the defeat page, and lets the sign-in's own work end.
    game.StartFight();
    game.Play(kWarmUpSeconds);
    game.Rest();
    const Load rest_before = Load::Now();
    fmt::print("at rest: {}\n", rest_before.Text());
    game.StartFight();

    const double start = ProcessorSeconds();
    std::vector<Hour> hours;
    for (int hour = 1; hour <= kHours; ++hour) {
        fmt::print("hour {}: ", hour);
        hours.push_back(PlayAnHour(game, seconds_per_hour));
    }
    const double speed = kHours * seconds_per_hour / (ProcessorSeconds() - start);

    game.Rest();
    const Load rest_after = Load::Now();
    fmt::print("at rest: {}\n", rest_after.Text());

    const size_t settled = FirstSettledHour(hours);
    if (settled > 0) {
        fmt::print(
            "hour 1 began {} and hour {} ended {}: hour {} is compared with hour {}, the first spent alike\n",
            hours[0].advancing_at_start ? "advancing" : "farming", kHours,
            hours.back().advancing_at_end ? "advancing" : "farming", kHours, settled + 1);
        PrintGrowth(fmt::format("not a goal, hour {} against hour 1", kHours), hours[0].load,
                    hours.back().load);
    }
    // Fewer settled hours would show too little of a slow leak.
    verdicts.Check(settled < kHours / 2, "the same kind of fight from hour {} on (hour {} at the latest)",
                   settled + 1, kHours / 2);
    CheckGrowth(verdicts, fmt::format("hour {} against hour {}", kHours, settled + 1), hours[settled].load,
                hours.back().load);
    CheckGrowth(verdicts, "at rest, after against before", rest_before, rest_after);
    const int longest_lull = std::ranges::max(hours, {}, &Hour::longest_lull).longest_lull;
    verdicts.Check(longest_lull <= kLongestLullSeconds, "at most {} s without a kill (a stall is over {} s)",
                   longest_lull, kLongestLullSeconds);
    verdicts.Check(LoggedErrorCount() == 0, "{} errors logged (none)", LoggedErrorCount());
    verdicts.Check(speed >= kLeastSimulatedSecondsPerSecond,
                   "undrawn: {:.0f} simulated seconds a second (at least {:.0f}, aim 300)", speed,
                   kLeastSimulatedSecondsPerSecond);
}

int Measure(const std::vector<std::string_view>& arguments) {
    const auto player = kPlayers.find(arguments.empty() ? "new" : arguments[0]);
    const int seconds_per_hour = arguments.size() > 1 ? std::atoi(arguments[1].data()) : kSecondsPerHour;
    if (player == kPlayers.end() || seconds_per_hour <= 0) {
        fmt::print(stderr,
                   "usage: bench_main_stage [new|veteran|maxed|maxed-advancing] [SECONDS_PER_HOUR]\n");
        return 2;
    }
    EmptyWindow window("bench_main_stage");
    fmt::print("an empty window of {} x {} without a graphics card: {:.0f} MB resident\n", kWidth, kHeight,
               window.resident());
    Game game(player->second);
    game.StartFight();
    Verdicts verdicts;
    MeasureDrawing(game, window, verdicts);
    MeasureHours(game, seconds_per_hour, verdicts);
    return verdicts.Conclude();
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
    return ember::Measure({argv + 1, argv + argc});
}
