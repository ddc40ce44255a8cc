/*
 * Drives the den's entry page, the HUD of a run and the result page, all of which read one shared
 * BrotherDungeonStatistic. From the entry page the controller either enters the live mode for one
 * ticket or settles several runs on the spot. In the second case Simulate fills the record,
 * CreditRun pays from it, and the log and the result page read it again. The record therefore must
 * not be reset until the result has been opened.
 */
#include "game/modes/brother_dungeon/brother_dungeon_pages.h"

#include <cstdint>
#include <utility>
#include "game/server/current_user.h"

#include "base/numbers.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/template_registry.h"
#include "game/core/localization_assistant.h"
#include "game/core/project.h"
#include "game/core/session.h"
#include "game/core/util/timer_text.h"
#include "game/data/chart_assistant.h"
#include "game/hud/offline/offline_earnings.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/economy_log.h"
#include "game/items/mode_statistics.h"
#include "game/items/quest_assistant.h"
#include "game/modes/brother_dungeon/brother_dungeon_rewards.h"
#include "game/modes/brother_dungeon/brother_dungeon_rule.h"
#include "game/modes/common/mode_entry.h"
#include "game/ui/ui_assistant.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

const ComponentClass<BrotherDungeonPage> kPage;
const ComponentClass<BrotherDungeonRewards> kRewards;
const ComponentClass<BrotherDungeonHud> kHud;
const ComponentClass<BrotherDungeonResultPage> kResult;

// Returned by reference: what Simulate writes here is what the payment, the log and the result
// page read afterwards.
BrotherDungeonStatistic& Record() {
    return BrotherDungeonRule::statistic();
}

// The price grows linearly: with a ticket_count of 2, three runs cost 6. Widening before the
// multiplication keeps a large product from overflowing an int.
Price TicketOf(int runs) {
    const BrotherDungeonDesign& setting = ChartAssistant::main().brother_dungeon;
    return {setting.ticket_id, static_cast<double>(setting.ticket_count) * runs};
}

// Without enemies there is no run to play or to simulate.
bool HasEnemies() {
    return !ChartAssistant::main().brother_dungeon_monsters.empty();
}

// Automatic runs replay the best run, which needs a boss to have fallen in it.
bool HasPlayed() {
    return Record().best_boss_kill() > 0;
}

std::string KillsText(int kills) {
    return Phrase("ui/DG_wp/result/title") + Format(" {0}", kills);
}

}  // namespace

// Runs when the page is bound, after an entry that failed and after automatic runs, so it sets
// every field afresh and relies on nothing from an earlier call.
void BrotherDungeonController::Setup(BrotherDungeonPage& page) {
    const AbilityAssistant& ability = AbilityAssistant::main();
    const BrotherDungeonStatistic& record = Record();
    page.img_title->SetSprite(LocalizedSprite("pvp_3_{0}"));
    page.img_disable->SetActive(!TicketOf(1).CanBePaid());
    page.txt_battle_time->set_text(Format("{0}{1}", ability.BrotherDungeonTime(), Phrase("UI/stat/second")));
    // The probability is in hundredths of a percent: 1500 is shown as 15%.
    page.txt_brother_rate->set_text(Format("{0}%", ability.BrotherAppearProbability() / 100));
    page.txt_boss_kill_count->set_text(ToText(record.best_boss_kill()));
    page.txt_best_brother_kill_count->set_text(ToText(record.best_brother_kill()));
    page.txt_auto_hint->set_text(Phrase(HasPlayed() ? "den/auto_ready" : "den/auto_hint"));

    const bool open = HasEnemies();
    // The buttons receive the pricing function itself, not one price, because the cost depends on
    // the number of runs.
    page.buttons->Show(TicketOf, open && HasPlayed(), open);
}

void BrotherDungeonController::OnClickStart(BrotherDungeonPage& page) {
    if (!HasEnemies()) return;
    if (EnterMode(Project::SceneState::BrotherDungeon, {.ticket = TicketOf(1)})) {
        LogWithLevels("log_wpdg_play", {});
    } else {
        Setup(page);
    }
}

int BrotherDungeonController::Simulate(int count) {
    BrotherDungeonStatistic& record = Record();
    // AddKillRewards only adds to the record, so the rewards of the previous run must go first.
    record.Reset();
    // The two best counts may come from different runs.
    const int64_t kills = static_cast<int64_t>(record.best_boss_kill()) + record.best_brother_kill();
    // A negative count is treated as no runs.
    const int64_t runs = std::max(count, 0);
    const auto rows = ChartAssistant::main().brother_dungeon_monsters.rows();
    // Each run meets the rows in their order, one enemy each, and the last row for the rest of its kills.
    const auto shown = std::min<int64_t>(kills, std::ssize(rows));
    for (int64_t position = 0; position < shown; ++position) {
        const BrotherDungeonMonstersDesign& row = rows[static_cast<std::size_t>(position)];
        // Such a row pays nothing, though its kill still counts in the total returned.
        if (row.id <= 0) continue;
        // With 3 rows, 5 kills and 2 runs, the first two rows are met 1 * 2 = 2 times each and the
        // last one (5 - 2) * 2 = 6 times, 10 in all. If the kills end before the last row, each
        // row reached is met once a run.
        const int64_t met = (position + 1 == std::ssize(rows) ? kills - position : 1) * runs;
        AddKillRewards(record, row, met, CountBrothers(met));
    }
    return Saturate(static_cast<double>(kills) * static_cast<double>(runs));
}

void BrotherDungeonController::OnClickAuto(BrotherDungeonPage& page, int count) {
    // The buttons show the state of the last Setup, so the conditions are checked again at the
    // click, now with the price of this very count.
    if (count <= 0 || !HasEnemies() || !HasPlayed() || !TicketOf(count).CanBePaid()) return;
    const auto settle = [count] {
        int kills = 0;
        // The rewards are rolled and credited inside the callback given to Spend. When Spend
        // reports failure, neither the quests nor the log hear of the runs.
        if (!Spend({TicketOf(count)},
                   [&kills, count] {
                       kills = Simulate(count);
                       CreditRun(Record());
                       // Widened before multiplying, so the seconds of many runs do not overflow
                       // an int.
                       AddTimeAway(static_cast<std::int64_t>(AbilityAssistant::main().BrotherDungeonTime()) *
                                   count);
                   },
                   {})) {
            return false;
        }
        QuestAssistant::Refresh(kills, NewbieType::brother_kill_count);
        LogParameters parameters{{"auto_count", count}};
        // PaidGoods subtracts the run's rewards from the balances, so it is right only after
        // CreditRun has added them.
        for (platform::AnalyticsParameter& goods : PaidGoods(Record()))
            parameters.push_back(std::move(goods));
        LogWithLevels("log_wpdg_result_auto", parameters);
        return true;
    };
    const auto open_result = [count] { return OpenAutoBrotherDungeonResult(count); };
    // The page may be gone when the runs are done, so the callback holds a Ref and tests it before
    // touching the page or its controller.
    page.Start(RunAutomatically(&page, settle, open_result, [this, page = Ref(&page)] {
        if (page) Setup(*page);
    }));
}

void BrotherDungeonPage::PreBind() {
    controller().Setup(*this);
}

void BrotherDungeonPage::Bind() {
    buttons->Subscribe(
        disposer, [this](int runs) { controller().OnClickAuto(*this, runs); },
        [this] { controller().OnClickStart(*this); });
}

void BrotherDungeonRewards::Show(double whetstones, const Pairs<ItemID, double>& crystals) {
    txt_reward_upgrade_weapon_count->set_text(
        Format("+{0}", ItemCounter::Count(ItemID::weapon_upgrade, whetstones)));
    bool any = false;
    for (int i = 0; i < kCrystals; ++i) {
        const ItemID item{static_cast<int>(ItemID::maxup_01) + i};
        // A crystal that is missing from the list counts as an amount of 0.
        const auto held = std::ranges::find(crystals, item, &std::pair<ItemID, double>::first);
        const double amount = held == crystals.end() ? 0 : held->second;
        // Only whole crystals are paid out of what the abilities multiply.
        const double whole = std::floor(amount);
        // An amount of 0.8 floors to 0 and hides the crystal; 2.7 shows it with a count of 2.
        crystal.at(i)->SetActive(whole > 0);
        txt_reward_maxup_weapon_count.at(i)->set_text(Format("+{0}", ItemCounter::Count(item, whole)));
        any = any || whole > 0;
    }
    no_crystal->SetActive(!any);
}

void BrotherDungeonHud::PreBind() {
    kill_count_animation->Stop();
    Refresh();
}

void BrotherDungeonHud::Bind() {
    disposer += SessionAssistant::main().progressed.Subscribe([this] { Refresh(); });
    // The count starts from the kills already recorded, so those made before the HUD opened do not
    // pop.
    popped_kills_ = Record().total_kill_count();
    disposer += Project::on_prepare_to_monster_destroy.Subscribe([this](Monster&, AttackSubjectType) {
        // The rule has listened since its run began, before this HUD opened, so it has counted this kill
        // already, unless it came after the end of the run.
        const int kills = Record().total_kill_count();
        // The exchange compares and stores in one step. With 4 stored and 5 counted, 5 is kept and
        // pops; a further event that still finds 5 is dropped.
        if (kills == std::exchange(popped_kills_, kills)) return;
        txt_kill_count->set_text(ToText(kills));
        // Stopping first lets a kill that comes during a pop begin the clip again.
        kill_count_animation->Stop();
        kill_count_animation->Play("pop");
    });
}

// Draws everything from the record rather than adding to what is on screen, so it can be called at
// any moment and a skipped call loses nothing.
void BrotherDungeonHud::Refresh() {
    const BrotherDungeonStatistic& record = Record();
    txt_total_kill_count->set_text(ToText(record.total_kill_count()));
    txt_boss_current_kill_count->set_text(ToText(record.current_boss_kill));
    txt_boss_best_kill_count->set_text(ToText(record.best_boss_kill()));
    txt_brother_current_kill_count->set_text(ToText(record.current_brother_kill));
    txt_brother_best_kill_count->set_text(ToText(record.best_brother_kill()));
    rewards->Show(record.upgrade_weapon_reward_count, record.maxup_weapon_rewards);
}

void BrotherDungeonResultPage::Show(const Summary& summary) {
    frame->Show(summary.won, "pvp_win_1_{0}");
    txt_total_kill->set_text(KillsText(summary.kills));
    txt_elapsed_time->set_text(summary.time);
    rewards->Show(summary.whetstones, summary.crystals);
}

Ref<Page> OpenBrotherDungeonHud() {
    return OpenPage<BrotherDungeonHud>(SafeAreaType::hud_safe_area);
}

namespace {

Ref<Page> OpenResult(BrotherDungeonResultPage::Summary summary) {
    // The summary is captured by value, so the callback does not depend on this function's
    // argument still being alive.
    return OpenPage<BrotherDungeonResultPage>(
        SafeAreaType::front_safe_area, [summary](BrotherDungeonResultPage& page) { page.Show(summary); });
}

}  // namespace

// Takes the kills and rewards from the shared record and only the time from the rule, so it
// belongs before the next reset.
Ref<Page> OpenBrotherDungeonResult(const BrotherDungeonRule& rule, bool won) {
    const BrotherDungeonStatistic& record = Record();
    return OpenResult({.won = won,
                       .kills = record.total_kill_count(),
                       .time = rule.schedule.GetElapsedTimer(),
                       .whetstones = record.upgrade_weapon_reward_count,
                       .crystals = record.maxup_weapon_rewards});
}

Ref<Page> OpenAutoBrotherDungeonResult(int count) {
    const BrotherDungeonStatistic& record = Record();
    const int seconds = AbilityAssistant::main().BrotherDungeonTime();
    // Simulated kills never enter the record's own counts, so the total is worked out again as
    // Simulate does: bests of 7 and 3 over 5 runs give 50. The cast makes the sum a double before
    // it can overflow an int.
    const double kills = (static_cast<double>(record.best_boss_kill()) + record.best_brother_kill()) * count;
    return OpenResult({.won = true,
                       .kills = Saturate(kills),
                       // One run's time.
                       .time = TimerText(static_cast<Ticks>(seconds) * kTicksPerSecond),
                       .whetstones = record.upgrade_weapon_reward_count,
                       .crystals = record.maxup_weapon_rewards});
}

}  // namespace ember
