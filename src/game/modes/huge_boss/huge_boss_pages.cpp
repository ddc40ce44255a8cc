/*
 * Lets the player choose a raid level, start it or settle several runs at once, and shows the
 * run's HUD and its result. The select controller reads the record at the selector's position, and
 * Setup fills the page from it and sets the enable flag that the buttons and click handlers rely
 * on. A played run and an automatic batch both end in the same result page, fed by a Summary. The
 * player's raid records are the shared state: the HUD and the results read the reward counts that
 * the boss's controller or the automatic settlement left there.
 */
#include "game/modes/huge_boss/huge_boss_pages.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/numbers.h"
#include "base/ticks.h"
#include "engine/scene/template_registry.h"
#include "game/core/audio_assistant.h"
#include "game/core/localization_assistant.h"
#include "game/core/project.h"
#include "game/core/util/coin_converter.h"
#include "game/core/util/timer_text.h"
#include "game/hud/offline/offline_earnings.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/economy_log.h"
#include "game/items/economy/reward_item.h"
#include "game/items/mode_statistics.h"
#include "game/items/quest_assistant.h"
#include "game/modes/common/mode_entry.h"
#include "game/modes/huge_boss/huge_boss_records.h"
#include "game/modes/huge_boss/huge_boss_rule.h"
#include "game/server/current_user.h"
#include "game/ui/ui_assistant.h"
#include "game/ui/widgets/trailing_bar.h"

namespace ember {
namespace {

const ComponentClass<HugeBossLevelSelectPage> kPage;
const ComponentClass<HugeBossHud> kHud;
const ComponentClass<HugeBossResultPage> kResult;

auto& Records() {
    return CurrentUser::main().huge_boss_sessions;
}

std::string LevelName(int number) {
    return Phrase("bigboss/popup/stage", number);
}

// The count becomes a double before it is multiplied, so a large number of runs cannot overflow an
// int. Two tickets a run make 20 for ten runs.
Price TicketOf(const HugeBossStatistic& record, int runs) {
    const HugeBossDesign& row = record.design();
    return {row.ticket_id, static_cast<double>(row.ticket_count) * runs};
}

std::string IconOf(ItemID item) {
    return RewardItem::Goods(item, 1).IconName();
}

std::string Gain(double count) {
    return Format("+{0}", CoinConverter::Convert(count));
}

// A bar that fills from empty at one full bar a second.
Tween FillTo(Component& owner, Slider& bar, double value) {
    bar.set_value(0);
    // The tween holds a Ref and tests it on each step, since the bar may be gone before the fill
    // ends. The value is also the duration: a share of 0.4 fills in 0.4 seconds.
    return TweenValue(owner, 0.0, value, {value, Ease::linear}, [bar = Ref(&bar)](double filled) {
        if (bar) bar->set_value(filled);
    });
}

}  // namespace

// A boss without HP counts as wholly destroyed, which also avoids a division by zero. Otherwise
// 300 damage on 1200 HP gives 0.25, and damage beyond the HP stays at 1.
double ShareOf(const HugeBossStatistic& record, double damage) {
    const double hp = record.boss_hp();
    if (hp <= 0) return 1;
    return std::clamp(damage / hp, 0.0, 1.0);
}

int HugeBossLevelSelectController::LevelToShow() {
    int best = 0;
    int index = 0;
    int position = 0;
    for (HugeBossStatistic& record : Records()) {
        const int pays = record.best_feather_count();
        // Strictly greater, so the earliest of equal levels wins: bests of 0, 3 and 3 give
        // position 1. When no level has paid yet, the first one is shown.
        if (pays > best) {
            best = pays;
            index = position;
        }
        ++position;
    }
    return index;
}

// Each automatic run is paid as if the whole boss had been destroyed, 100 percent. The cut is made
// per run, before the multiplication: 1.255 per percent gives 125 a run and 1250 for ten.
double HugeBossLevelSelectController::AutoDamageReward(const HugeBossStatistic& record, int count) {
    const double share =
        std::trunc(AbilityAssistant::main().GetHugeBossDamageReward(record.design().reward_count_01) * 100);
    return share * count;
}

double HugeBossLevelSelectController::AutoKillReward(const HugeBossStatistic& record, int count) {
    // The runs together, before anything is cut: ten kills of 2.5 pay 25.
    return record.design().reward_count_02 * count;
}

HugeBossStatistic* HugeBossLevelSelectController::Chosen(const HugeBossLevelSelectPage& page) {
    return Records().Find(page.selector->index);
}

void HugeBossLevelSelectController::Setup(HugeBossLevelSelectPage& page) {
    SaveReachedWins();
    const int index = page.selector->index;
    HugeBossStatistic* record = Chosen(page);
    if (!record) return;
    // Must be set before the calls below, which draw the locked or open look from it.
    enable = record->opened();

    page.selector->Show(LevelName(index + 1), enable);
    page.img_title->SetSprite(LocalizedSprite("pvp_2_{0}"));
    // Positions count from 0 and level names from 1, so the bare index is the number of the level
    // before this one: at position 2 the title says 3 and the condition says 2.
    page.condition->Show(Phrase("bigboss/popup/lock_msg", index), enable);
    RefreshCounter(page, *record);
    const HugeBossDesign& row = record->design();
    page.damage_reward->Show(row.reward_id_01, row.reward_count_01, enable);
    page.kill_reward->Show(row.reward_id_02, row.reward_count_02, enable);
    RefreshButton(page);
}

void HugeBossLevelSelectController::RefreshCounter(HugeBossLevelSelectPage& page,
                                                   const HugeBossStatistic& record) {
    page.battle_result_disable->SetActive(!enable);
    const float rate = record.best_rate();
    page.txt_progress->set_text(Format("{0}%", Saturate(rate * 100.0f)));
    // A fill still running from the level shown before would go on writing to the same bar.
    tweener_.Stop();
    tweener_ = FillTo(page, *page.slr_progress, rate);
}

void HugeBossLevelSelectController::RefreshButton(HugeBossLevelSelectPage& page) {
    const HugeBossStatistic* record = Chosen(page);
    if (!record) return;
    // Automatic runs are offered for an open level that has already been completed; OnClickAuto
    // asks for the same again.
    const bool complete = enable && record->complete();
    page.buttons->Show([record](int runs) { return TicketOf(*record, runs); }, complete, enable);
}

void HugeBossLevelSelectController::OnClickArrow(HugeBossLevelSelectPage& page,
                                                 LevelSelector::Arrow direction) {
    // The last argument is the last valid position, one less than the number of records. Setup
    // then redraws the whole page for the new level.
    page.selector->Step(direction, static_cast<int>(Records().size()) - 1);
    Setup(page);
}

void HugeBossLevelSelectController::OnClickStart(HugeBossLevelSelectPage& page) {
    const HugeBossStatistic* record = Chosen(page);
    if (!enable || !record) return;
    // When the mode is not entered, the page stays and is filled again from the present state.
    if (!EnterMode(Project::SceneState::HugeBoss, {page.selector->index, TicketOf(*record, 1)})) Setup(page);
}

void HugeBossLevelSelectController::OnClickAuto(HugeBossLevelSelectPage& page, int count) {
    HugeBossStatistic* record = Chosen(page);
    // Abilities may have changed since the page was set up: ask again.
    if (!enable || !record || !record->opened() || !record->complete() ||
        !TicketOf(*record, count).CanBePaid()) {
        return;
    }
    // Does the whole settlement for the batch. It returns false when the spending fails, and then
    // nothing is logged.
    const auto settle = [record, count] {
        const HugeBossDesign& row = record->design();
        const double damage_reward = AutoDamageReward(*record, count);
        const double kill_reward = AutoKillReward(*record, count);
        const auto credit = [&] {
            // The reset comes first, since the counts written after it are what the automatic
            // result page reads back. The goods themselves are added to the player directly.
            record->Reset();
            record->reward_01_count = damage_reward;
            record->reward_02_count = kill_reward;
            CurrentUser::main().Add(row.reward_id_01, damage_reward);
            CurrentUser::main().Add(row.reward_id_02, kill_reward);
            // Widened to 64 bits before the multiplication, so that many long runs do not
            // overflow.
            AddTimeAway(static_cast<std::int64_t>(record->PlaySeconds()) * count);
            // The batch counts once for the beginner mission.
            QuestAssistant::Refresh(1, NewbieType::complete_hugeboss, record->id);
        };
        if (!Spend({TicketOf(*record, count)}, credit, {})) return false;
        // Logged after the spending, so the two keep values are the balances with this batch's
        // rewards already in them.
        LogWithLevels("log_raid_auto", {{"stage_id", record->id},
                                        {"result", 1},
                                        {"keep_wave_goods", CurrentUser::main()[row.reward_id_01]},
                                        {"get_wave_goods", damage_reward},
                                        {"keep_kill_goods", CurrentUser::main()[row.reward_id_02]},
                                        {"get_kill_goods", kill_reward},
                                        {"auto_count", count}});
        return true;
    };
    page.Start(RunAutomatically(
        &page, settle, [level = page.selector->index] { return OpenAutoHugeBossResult(level); },
        [this, page = Ref(&page)] {
            // The page may have been closed by the time this runs, hence the Ref and the test.
            if (page) RefreshButton(*page);
        }));
}

int HugeBossLevelSelectPage::FirstLevel() const {
    return HugeBossLevelSelectController::LevelToShow();
}

// To be called before PreBind, which looks up the record by this level.
void HugeBossHud::Follow(int level) {
    level_ = level;
}

void HugeBossHud::PreBind() {
    const HugeBossStatistic* record = Records().Find(level_);
    const int id = record ? record->id : 0;
    txt_stage->set_text(LevelName(id));
    const CurrentUser& user = CurrentUser::main();
    txt_rir_name->set_text(Phrase("bigboss/battle/lv_nick", user.total_rir_level(), user.name));
    txt_boss_name->set_text(Phrase("bigboss/battle/lv_nick", id, Phrase("bigboss/name")));
    // Both bars start full, because their values otherwise come only with the first hit event.
    rir_hp->Fill();
    boss_hp->Fill();
    if (record) {
        img_reward_01->SetSprite(IconOf(record->design().reward_id_01));
        img_reward_02->SetSprite(IconOf(record->design().reward_id_02));
    }
    RefreshRewards();
}

void HugeBossHud::Bind() {
    disposer +=
        Project::on_hit_rir.Subscribe([this](double hp, double max_hp) { rir_hp->Show(hp, max_hp, {}); });
    disposer += Project::on_hit_boss.Subscribe([this](double hp, double max_hp) {
        boss_hp->Show(hp, max_hp, {});
        // The boss's controller updates the counts before it raises this event, so the texts show
        // the blow that has just landed.
        RefreshRewards();
    });
}

void HugeBossHud::RefreshRewards() {
    const HugeBossStatistic* record = Records().Find(level_);
    txt_reward_01_count->set_text(Gain(record ? record->reward_01_count : 0));
    // Without a record the counts read as zero, as in PreBind, where the level number then falls
    // back to 0.
    txt_reward_02_count->set_text(Gain(record ? record->reward_02_count : 0));
}

void HugeBossResultPage::Show(const Summary& summary) {
    frame->Show(summary.won, "pvp_win_2_{0}");
    const HugeBossStatistic* record = Records().Find(summary.level);
    txt_stage->set_text(LevelName(record ? record->id : 0));
    txt_timer->set_text(summary.time);
    // Showing a second summary must not leave two fills driving one bar.
    fill_.Stop();
    fill_ = FillTo(*this, *slr_damage, summary.share);
    txt_damage->set_text(Format("{0}%", Saturate(summary.share * 100)));
    if (record) {
        img_reward_01->SetSprite(IconOf(record->design().reward_id_01));
        img_reward_02->SetSprite(IconOf(record->design().reward_id_02));
    }
    txt_reward_count_01->set_text(Gain(summary.reward_01));
    txt_reward_count_02->set_text(Gain(summary.reward_02));
}

void HugeBossResultPage::Open() {
    Page::Open();
    PlaySound("hugeboss_complete");
}

Ref<Page> OpenHugeBossHud(int level) {
    return OpenPage<HugeBossHud>(SafeAreaType::hud_safe_area,
                                 [level](HugeBossHud& hud) { hud.Follow(level); });
}

namespace {

Ref<Page> OpenResult(HugeBossResultPage::Summary summary) {
    return OpenPage<HugeBossResultPage>(SafeAreaType::front_safe_area,
                                        [summary](HugeBossResultPage& page) { page.Show(summary); });
}

}  // namespace

// Copies the run's figures into the summary at this moment, so a later reset of the record does
// not change the page.
Ref<Page> OpenHugeBossResult(const HugeBossRule& rule, bool won) {
    const HugeBossStatistic& record = HugeBossRule::record();
    return OpenResult({.level = rule.run().level,
                       .won = won,
                       .time = rule.schedule.GetElapsedTimer(),
                       .share = ShareOf(record, record.accumulate_damage),
                       .reward_01 = record.reward_01_count,
                       .reward_02 = record.reward_02_count});
}

// No battle was fought, so the page shows a win with the level's full battle time and the share of
// the best damage so far. The rewards are the batch totals that the settlement stored, so it must
// have run first. An unknown level yields an empty Ref.
Ref<Page> OpenAutoHugeBossResult(int level) {
    const HugeBossStatistic* record = Records().Find(level);
    if (!record) return {};
    return OpenResult({.level = level,
                       .won = true,
                       .time = SecondsTimerText(record->design().battle_time),
                       .share = ShareOf(*record, record->best_damage()),
                       .reward_01 = record->reward_01_count,
                       .reward_02 = record->reward_02_count});
}

}  // namespace ember
