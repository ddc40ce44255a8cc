// Links: ember_game ember_wiring
// The fight of one special mode, played by the journeys' veteran: what a drawn frame costs, how fast the mode
// runs undrawn, and how much more memory it takes than the main stage's fight, which is measured first in
// the same run. The mode's tables are bent in memory so that its run outlasts the measurements, and the run
// is entered as the entry page enters it. It needs a display (xvfb-run gives it one), and fails when a goal
// is missed. docs/battle.md describes it.
//
//     bench_modes [agit|brother_dungeon|defence|huge_boss|damage_dungeon]   one mode; the agit by default
//     bench_modes --list                      the modes that can be measured, one a line
#include <fmt/format.h>

#include <map>
#include <optional>
#include <utility>

#include "game/battle/rule/rule.h"
#include "game/core/content.h"
#include "game/data/chart_assistant.h"
#include "game/data/rows/defence_rows.h"
#include "game/data/rows/dungeon_rows.h"
#include "game/items/ability_assistant.h"
#include "game/items/mode_statistics.h"
#include "game/modes/agit/agit_records.h"
#include "game/modes/common/mode_entry.h"
#include "game/modes/common/mode_rule.h"
#include "game/modes/huge_boss/huge_boss_records.h"
#include "game/server/current_user.h"
#include "tools/benchmarks/guest_game.h"
#include "tools/benchmarks/measuring.h"

namespace ember {
namespace {

constexpr int kFramesPerSecond = GuestGame::kFramesPerSecond;
constexpr int kDrawnSeconds = 20;
constexpr int kUndrawnSeconds = 3600;
// Longer than both measurements together, on the mode's clock.
constexpr double kRunSeconds = 2 * 3600;
// What the enemies and the hero can take, in blows of the other side: they never fall while it is measured,
// and what they lost can still be told apart from what they had.
constexpr double kBlowsToFall = 1e9;

// The goals, besides a drawn frame's.
constexpr double kLeastSimulatedSecondsPerSecond = 300;
constexpr double kMostMegabytesOverTheMainStage = 30;

template <class Row>
Row& Bend(const Row& row) {
    return const_cast<Row&>(row);
}

// The run of the mode, and the hardest blow that its enemies can strike.
struct Prepared {
    ModeRun run;
    double hardest_blow = 0;
};

// The brother agit's first stage. Its three brothers never die, so the run lasts as long as its clock.
Prepared PrepareAgit(GuestGame& game) {
    game.Run(LoadAgitRecords());
    const AgitStageDesign& first = ChartAssistant::main().agit_stage.front();
    if (!CurrentUser::main().agit_sessions.Find(first.id))
        throw std::runtime_error("the agit has no record of its first stage");
    AgitSettingDesign& setting = Bend(AgitStatistic::setting());
    setting.time = static_cast<int>(kRunSeconds);
    AgitStageDesign& stage = Bend(first);
    double hardest_blow = 0;
    for (AgitMonster* brother : {&stage.monster_01, &stage.monster_02, &stage.monster_03}) {
        brother->hp = kBlowsToFall * AbilityAssistant::main().AttackPower();
        hardest_blow = std::max(hardest_blow, brother->attack);
    }
    return {{first.id, {static_cast<ItemID>(setting.ticket_id), static_cast<double>(setting.ticket_count)}},
            hardest_blow};
}

// The brothers' den as its tables stand: one enemy after another, the last row again and again, until the
// clock has run out.
Prepared PrepareDen(GuestGame&) {
    BrotherDungeonDesign& den = Bend(ChartAssistant::main().brother_dungeon);
    den.battle_time = static_cast<int>(kRunSeconds);
    double hardest_blow = 0;
    for (const BrotherDungeonMonstersDesign& row : ChartAssistant::main().brother_dungeon_monsters)
        hardest_blow =
            std::max(hardest_blow, row.monster_attack * std::max(1.0, double{den.multiple_brother_attack}));
    return {{.ticket = {den.ticket_id, static_cast<double>(den.ticket_count)}}, hardest_blow};
}

// The first defence level as its tables stand: wave after wave walks up to the hero and falls, until the
// clock has run out.
Prepared PrepareDefence(GuestGame&) {
    const SpecialStageDesign& first = ChartAssistant::main().special_stage.front();
    if (!CurrentUser::main().defence_sessions.Find(first.id))
        throw std::runtime_error("defence has no record of its first level");
    SpecialSettingDesign& setting = Bend(ChartAssistant::main().special_setting.At(1));
    setting.battle_time = static_cast<int>(kRunSeconds);
    double hardest_blow = 0;
    for (const SpecialWaveDesign& row : ChartAssistant::main().special_wave) {
        if (row.wave_group == first.link_wave) hardest_blow = std::max(hardest_blow, row.mon_attack);
    }
    return {{first.id, {setting.ticket_id, static_cast<double>(setting.ticket_count)}}, hardest_blow};
}

// The training yard: the sandbag never falls and never strikes, so the run lasts as long as its clock, and
// it costs nothing.
Prepared PrepareYard(GuestGame&) {
    DamageDungeonDesign& yard = Bend(ChartAssistant::main().damage_dungeon.At(1));
    yard.time = static_cast<int>(kRunSeconds);
    return {{}, 0};
}

// The first giant of the raid, which outlasts its clock.
Prepared PrepareRaid(GuestGame& game) {
    game.Run(LoadHugeBossRecords());
    const HugeBossStatistic* first = CurrentUser::main().huge_boss_sessions.Find(0);
    if (!first) throw std::runtime_error("the raid has no record of its first level");
    HugeBossDesign& level = Bend(first->design());
    level.battle_time = static_cast<int>(kRunSeconds);
    level.hp = kBlowsToFall * AbilityAssistant::main().AttackPower();
    return {{0, {level.ticket_id, static_cast<double>(level.ticket_count)}}, level.attack};
}

struct Mode {
    std::string_view title;
    Project::SceneState state;
    // Bends the tables and readies what the entry page would have readied.
    Prepared (*prepare)(GuestGame&);
};

const std::map<std::string_view, Mode> kModes = {
    {"agit", {"brother agit", Project::SceneState::Agit, PrepareAgit}},
    {"brother_dungeon", {"brothers' den", Project::SceneState::BrotherDungeon, PrepareDen}},
    {"defence", {"defence", Project::SceneState::Defence, PrepareDefence}},
    {"huge_boss", {"giant raid", Project::SceneState::HugeBoss, PrepareRaid}},
    {"damage_dungeon", {"training yard", Project::SceneState::DamageDungeon, PrepareYard}}};

class Game : public GuestGame {
public:
    Game() : GuestGame(true) {}

    void Play(int seconds) {
        for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) Step();
    }

    void StartMainStage() {
        Project::RunMainStage();
        while (!Session::current().is_playing || IRule::Current()->mode() != RuleMode::wait) Step();
    }

    // Enters the mode as its entry page does, with tickets given for it, and waits until the fight is under
    // way. Each frame of the way is drawn and shown, as in the game's window: the loading page's pictures
    // leave their mark on the memory. The hero is then made to last as long as its enemies.
    ModeRule& EnterRun(const Mode& mode, EmptyWindow& window) {
        const Prepared prepared = mode.prepare(*this);
        const Price& ticket = prepared.run.ticket;
        if (ticket.amount > 0) CurrentUser::main().Set(ticket.item, ticket.amount);
        if (!EnterMode(mode.state, prepared.run)) throw std::runtime_error("the mode cannot be entered");
        while (!CurrentMode() || !Session::current().is_playing || CurrentMode()->mode() != RuleMode::wait) {
            Step(true);
            window.Present(Engine::main().draw_list());
        }
        ModeRule& run = *CurrentMode();
        run.rir->hp = kBlowsToFall * std::max(prepared.hardest_blow, AbilityAssistant::main().max_hp);
        return run;
    }
};

// Watches that the run goes on, frame by frame, and how much both sides lost.
class Watch {
public:
    explicit Watch(ModeRule& run) : run_(&run), hero_hp_(run.rir->hp) {
        for (const Lease<Monster>& enemy : run.targets)
            if (enemy) enemy_hp_[enemy.get()] = enemy->ability.hp;
        kills_ = Project::on_prepare_to_monster_destroy.Subscribe(
            [this](Monster&, AttackSubjectType) { ++killed_; });
        // An enemy that cannot be hurt, such as the sandbag, only tells how hard it was hit.
        blows_ = Project::on_hit_boss.Subscribe([this](double damage, double max_hp) {
            if (max_hp == 0) unhurt_damage_ += damage;
        });
    }

    void AfterFrame() {
        const bool going_on = run_ && CurrentMode() == run_.get() && run_->mode() == RuleMode::wait &&
                              IRule::LivingHero() && std::as_const(*run_).clock().IsPlaying();
        if (!going_on && !ended_) ended_ = frames_;
        ++frames_;
    }

    // What happened while it was watched.
    void Report(Verdicts& verdicts, std::string_view measurement) {
        double dealt = unhurt_damage_;
        if (run_) {
            for (const Lease<Monster>& enemy : run_->targets) {
                const auto before = enemy ? enemy_hp_.find(enemy.get()) : enemy_hp_.end();
                if (before != enemy_hp_.end()) dealt += before->second - enemy->ability.hp;
            }
        }
        const double taken = run_ && run_->rir ? hero_hp_ - run_->rir->hp : 0;
        fmt::print("{}: the hero dealt {:.3g} to the enemies still standing, killed {} and took {:.3g}\n",
                   measurement, dealt, killed_, taken);
        verdicts.Check(!ended_, "{}: the run went on for all {} s{}", measurement, frames_ / kFramesPerSecond,
                       ended_ ? fmt::format(", but it ended after {:.1f} s",
                                            static_cast<double>(*ended_) / kFramesPerSecond)
                              : "");
        verdicts.Check(dealt > 0 || killed_ > 0, "{}: the hero fought its enemies", measurement);
    }

private:
    Lease<ModeRule> run_;
    double hero_hp_;
    std::map<const Monster*, double> enemy_hp_;
    int killed_ = 0;
    double unhurt_damage_ = 0;
    Subscription kills_;
    Subscription blows_;
    int frames_ = 0;
    std::optional<int> ended_;
};

void MeasureDrawing(Game& game, EmptyWindow& window, ModeRule& run, double main_stage_resident,
                    Verdicts& verdicts) {
    Watch watch(run);
    const DrawnFrames drawn = DrawFrames(game, window, kDrawnSeconds, [&watch] { watch.AfterFrame(); });
    CheckFrames(verdicts, drawn);
    verdicts.Check(drawn.resident - main_stage_resident <= kMostMegabytesOverTheMainStage,
                   "{:.0f} MB resident, {:+.0f} MB over the main stage's {:.0f} MB (at most {:+.0f})",
                   drawn.resident, drawn.resident - main_stage_resident, main_stage_resident,
                   kMostMegabytesOverTheMainStage);
    watch.Report(verdicts, "drawn");
}

void MeasureSpeed(Game& game, ModeRule& run, Verdicts& verdicts) {
    Watch watch(run);
    const double start = ProcessorSeconds();
    for (int frame = 0; frame < kUndrawnSeconds * kFramesPerSecond; ++frame) {
        game.Step();
        watch.AfterFrame();
    }
    const double speed = kUndrawnSeconds / (ProcessorSeconds() - start);
    fmt::print("undrawn for {} s: {:.0f} simulated seconds a second\n", kUndrawnSeconds, speed);
    verdicts.Check(speed >= kLeastSimulatedSecondsPerSecond,
                   "undrawn: {:.0f} simulated seconds a second (at least {:.0f})", speed,
                   kLeastSimulatedSecondsPerSecond);
    watch.Report(verdicts, "undrawn");
}

int Measure(const std::vector<std::string_view>& arguments) {
    if (arguments.size() == 1 && arguments[0] == "--list") {
        for (const auto& [name, mode] : kModes) fmt::print("{}\n", name);
        return 0;
    }
    const auto mode = kModes.find(arguments.empty() ? "agit" : arguments[0]);
    if (mode == kModes.end() || arguments.size() > 1) {
        std::string names;
        for (const auto& [name, unused] : kModes) names += (names.empty() ? "" : "|") + std::string(name);
        fmt::print(stderr, "usage: bench_modes [{}]\n       bench_modes --list\n", names);
        return 2;
    }
    EmptyWindow window("bench_modes");
    Game game;
    game.StartMainStage();
    fmt::print("the main stage's fight:\n");
    const double main_stage_resident = DrawFrames(game, window, kDrawnSeconds).resident;

    fmt::print("the {}:\n", mode->second.title);
    ModeRule& run = game.EnterRun(mode->second, window);
    Verdicts verdicts;
    MeasureDrawing(game, window, run, main_stage_resident, verdicts);
    MeasureSpeed(game, run, verdicts);
    verdicts.Check(LoggedErrorCount() == 0, "{} errors logged (none)", LoggedErrorCount());
    return verdicts.Conclude();
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
    return ember::Measure({argv + 1, argv + argc});
}
