/*
 * Draws the level select, the HUD and the result of defence, and settles what runs cost and what
 * automatic clears pay. The select page is redrawn from the chosen level's DefenceStatistic, and
 * its handlers rely on the enable flag that this redraw leaves behind. A live start hands the
 * ticket to EnterMode and leaves the earnings to the rule, while an automatic clear spends, pays
 * and writes its totals into the same record before the result opens. The HUD follows that record
 * too, refreshed by the session's progressed signal.
 */
#include "game/modes/defence/defence_pages.h"

#include <algorithm>

#include "base/format.h"
#include "engine/scene/template_registry.h"
#include "game/core/audio_assistant.h"
#include "game/core/localization_assistant.h"
#include "game/core/project.h"
#include "game/core/session.h"
#include "game/core/util/coin_converter.h"
#include "game/core/util/timer_text.h"
#include "game/data/chart_assistant.h"
#include "game/hud/offline/offline_earnings.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/economy_log.h"
#include "game/items/economy/reward_item.h"
#include "game/items/mode_statistics.h"
#include "game/items/quest_assistant.h"
#include "game/modes/common/mode_entry.h"
#include "game/modes/defence/defence_rule.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/ui/ui_assistant.h"

namespace ember {
namespace {

const ComponentClass<DefenceLevelSelectPage> kPage;
const ComponentClass<DefenceHud> kHud;
const ComponentClass<DefenceResultPage> kResult;

std::string LevelName(int id) {
    return Phrase("defence/level", id);
}

std::string IconOf(ItemID item) {
    // The amount is 0 because the icon's name is all that is wanted.
    return RewardItem::Goods(item, 0).IconName();
}

std::string Earned(double amount) {
    return Format("+{0}", CoinConverter::Convert(amount));
}

// The level whose best kills pay the most; the first on a tie, and the first when none was played.
int LevelToShow() {
    // This is a position in the records, not an id: best rewards of 0, 50, 80 and 80 give index 2,
    // which Chosen turns into id 3.
    int index = 0;
    int position = 0;
    double best = 0;
    for (const DefenceStatistic& record : CurrentUser::main().defence_sessions) {
        if (record.best_kill_reward_count() > best) {
            best = record.best_kill_reward_count();
            index = position;
        }
        ++position;
    }
    return index;
}

DefenceStatistic* FindLevel(int id) {
    return CurrentUser::main().defence_sessions.Find(id);
}

// Sends one event to each service however many runs it covers, and only the second event carries
// the count.
void LogPlay(int id, int count) {
    Online::AFLog("af_level_defense", "stage_id", id);
    Online::FALog("special_play", {{ToText(id), count}});
}

}  // namespace

Price DefenceTicket(int runs) {
    const SpecialSettingDesign* setting = ChartAssistant::main().special_setting.Find(1);
    // Without the setting row a run costs nothing: the price still names a ticket, with an amount
    // of 0.
    if (!setting) return {ItemID::special_dungeon_ticket, 0};
    // The count becomes a double before the multiplication, so the product cannot overflow an int.
    // At 2 tickets a run, 3 runs cost 6.
    return {setting->ticket_id, static_cast<double>(setting->ticket_count) * runs};
}

void CountDefencePlayed(int runs) {
    // This quest counts tickets and the next one runs: 3 runs at 2 tickets each add 6 here and 3
    // there.
    QuestAssistant::Refresh(Saturate(DefenceTicket(runs).amount), {QuestID::use_defence_ticket});
    QuestAssistant::Refresh(runs, NewbieType::play_defence);
}

bool DefenceLevelSelectController::IsOpen(const SpecialStageDesign& level) {
    const int chapter = CurrentUser::main().real_chapter();
    const StageChapterDesign* row = ChartAssistant::main().stage_chapter.Find(chapter);
    // A chapter without a row counts as world 0, which keeps closed any level whose unlock world
    // is 1 or more.
    const int world = row ? row->world_id : 0;
    // The chapter must be passed, not just reached: with an unlock chapter of 10 the level opens
    // at chapter 11, provided the world is far enough too.
    return world >= level.unlock_world && level.unlock_chapter < chapter;
}

int DefenceLevelSelectController::max_level_count() const {
    // This is the highest index, not the number of levels: 5 records give 4.
    return static_cast<int>(CurrentUser::main().defence_sessions.size()) - 1;
}

DefenceStatistic* DefenceLevelSelectController::Chosen(const DefenceLevelSelectPage& page) {
    // The selector counts from 0 and the ids from 1, so index 2 shows record 3. The ids must run
    // without gaps in the order of the records, or LevelToShow would point at another level.
    return FindLevel(page.selector->index + 1);
}

void DefenceLevelSelectController::Setup(DefenceLevelSelectPage& page) {
    const DefenceStatistic* chosen = Chosen(page);
    if (!chosen) return;
    const DefenceStatistic& record = *chosen;
    const SpecialStageDesign& level = record.design();
    // The click handlers trust this flag, so Setup has to run again whenever the selector moves or
    // the player's progress changes.
    enable = IsOpen(level);

    page.selector->Show(LevelName(record.id), enable);
    page.img_title->SetSprite(LocalizedSprite("pvp_1_{0}"));
    page.condition->Show(
        Phrase("defence/locked", Phrase(Format("world/{0}/name", level.unlock_world)), level.unlock_chapter),
        enable);
    page.counter->Show(record.best_kill(), record.best_wave(),
                       {level.reward_id_01, record.best_kill_reward_count()},
                       {level.reward_id_02, record.best_wave_reward_count()}, enable);
    page.kill_reward->Show(level.reward_id_01, level.reward_count_01, enable);
    page.wave_reward->Show(level.reward_id_02, level.reward_count_02, enable);

    // An automatic clear repeats the best run, so it needs an open level with at least one kill on
    // record. OnClickAuto makes the same test.
    const bool played = enable && record.best_kill() >= 1;
    // The price goes over as a function, not as one sum, because it depends on the number of runs.
    // The last flag matches what OnClickStart demands of the level.
    page.buttons->Show(DefenceTicket, played, enable && !WaveRowsOf(level).empty());
}

void DefenceLevelSelectController::OnClickArrow(DefenceLevelSelectPage& page,
                                                LevelSelector::Arrow direction) {
    // The index must move first, because Setup reads the level from it.
    page.selector->Step(direction, max_level_count());
    Setup(page);
}

void DefenceLevelSelectController::OnClickStart(DefenceLevelSelectPage& page) {
    const DefenceStatistic* record = Chosen(page);
    // A level without waves would pay for empty waves for as long as the clock runs.
    if (!enable || !record || WaveRowsOf(record->design()).empty()) return;
    // The ticket's quests count as it is paid, so that a stand left early counts too.
    if (!EnterMode(Project::SceneState::Defence, {record->id, DefenceTicket(1)})) return Setup(page);
    CountDefencePlayed(1);
    LogPlay(record->id, 1);
    LogWithLevels("log_special_play", {{"stage_id", record->id}});
}

void DefenceLevelSelectController::OnClickAuto(DefenceLevelSelectPage& page, int count) {
    DefenceStatistic* record = Chosen(page);
    // The price is only tested here; settle takes it later, and Spend can still refuse.
    if (!enable || !record || record->best_kill() <= 0 || !DefenceTicket(count).CanBePaid()) return;
    // Both values are captured by copy because the routine calls this after the handler has
    // returned. The record is held by pointer, so the player's records must stay in place until
    // the routine is done.
    const auto settle = [count, record] {
        const AbilityAssistant& ability = AbilityAssistant::main();
        const SpecialStageDesign& level = record->design();
        // Multiplied as a double, so that a high best cannot overflow an int: a best of 120 kills
        // cleared 3 times pays for 360.
        const double kills = static_cast<double>(record->best_kill()) * count;
        const double kill_reward = ability.GetRewardDefenceKill(level, kills);
        const double wave_reward =
            ability.GetRewardDefenceWave(level, static_cast<double>(record->best_wave()) * count);
        const Price ticket = DefenceTicket(count);
        // The rewards are added inside the spending, so they come with the ticket's payment. When
        // Spend refuses, settle returns false before any quest is counted or anything is logged.
        if (!Spend({ticket},
                   [&] {
                       CurrentUser& user = CurrentUser::main();
                       user.Add(level.reward_id_01, kill_reward);
                       user.Add(level.reward_id_02, wave_reward);
                       // Each clear counts as a whole run's time away: with a defence time of 180,
                       // 10 clears add 1800. The widening to 64 bits comes before the
                       // multiplication.
                       AddTimeAway(static_cast<std::int64_t>(ability.DefenceTime()) * count);
                       // The record's running rewards are overwritten with the total of all the
                       // clears, because open_result takes its figures from there.
                       record->kill_reward_count = kill_reward;
                       record->wave_reward_count = wave_reward;
                   },
                   {})) {
            return false;
        }
        CountDefencePlayed(count);
        // A live run counts these kills one by one in the rule; here they are added in one sum.
        QuestAssistant::Refresh(Saturate(kills), NewbieType::defence_kill_count, record->id);
        LogPlay(record->id, count);
        CurrentUser& user = CurrentUser::main();
        // The balances are read after the spending, so they already include the rewards listed
        // below them.
        LogWithLevels("log_special_result_auto", {{"stage_id", record->id},
                                                  {"auto_count", count},
                                                  {"keep_kill_goods", user[level.reward_id_01]},
                                                  {"keep_wave_goods", user[level.reward_id_02]},
                                                  {"get_kill_goods", kill_reward},
                                                  {"get_wave_goods", wave_reward}});
        return true;
    };
    // It reads the record when called, not when made, so it has to run after settle has written
    // the totals.
    const auto open_result = [record] {
        return OpenPage<DefenceResultPage>(
            SafeAreaType::front_safe_area, [record](DefenceResultPage& result) {
                // The time shown is the length of one full run, whatever the number of clears.
                result.Show({.level = record->id,
                             .time = SecondsTimerText(AbilityAssistant::main().DefenceTime()),
                             .kill_reward = record->kill_reward_count,
                             .wave_reward = record->wave_reward_count});
            });
    };
    // The page may be gone when the routine ends, so it is redrawn only if the reference still
    // holds. The redraw brings the counters and buttons up to date with what was spent.
    page.Start(RunAutomatically(&page, settle, open_result, [this, page = Ref(&page)] {
        if (page) Setup(*page);
    }));
}

int DefenceLevelSelectPage::FirstLevel() const {
    return LevelToShow();
}

void DefenceHud::Follow(int level) {
    // PreBind looks the record up by this id, so it must be set before the page binds.
    level_ = level;
}

void DefenceHud::PreBind() {
    const DefenceStatistic* record = FindLevel(level_);
    img_title->SetSprite(LocalizedSprite("pvp_1_{0}"));
    txt_stage->set_text(LevelName(record ? record->id : 0));
    txt_wave->set_text("");
    // From 0 the first wave, number 1, already counts as new and gets its banner.
    shown_wave_ = 0;
    if (record) {
        img_reward_01->SetSprite(IconOf(record->design().reward_id_01));
        img_reward_02->SetSprite(IconOf(record->design().reward_id_02));
    }
    Refresh();
}

void DefenceHud::Bind() {
    // The rule raises this signal as a wave is numbered, as it starts to spawn, and on kills and
    // rewards, so the HUD needs no polling.
    disposer += SessionAssistant::main().progressed.Subscribe([this] { Refresh(); });
}

void DefenceHud::Refresh() {
    const DefenceStatistic* record = FindLevel(level_);
    if (!record) return;
    // The cast gives null when no rule runs or the rule is another mode's; the wave is then
    // written without its kills.
    const auto* rule = dynamic_cast<const DefenceRule*>(IRule::Current());
    std::string wave = Format("{0} {1}", Phrase("defence/wave"), record->current_wave);
    // The total is 0 until a wave starts to spawn, so the brackets appear only then: 4 kills of 10
    // add " (4/10)".
    if (rule && rule->all_target_count > 0) {
        wave += Format(" ({0}/{1})", rule->kill_target_count, rule->all_target_count);
    }
    txt_wave->set_text(wave);
    txt_kill_count->set_text(ToText(record->current_kill));
    // The current wave is not cleared yet, so wave 4 shows 3. Before the first wave the
    // subtraction would give -1, hence the floor of 0.
    txt_wave_count->set_text(ToText(std::max(record->current_wave - 1, 0)));
    txt_reward_count_01->set_text(Earned(record->kill_reward_count));
    txt_reward_count_02->set_text(Earned(record->wave_reward_count));
    // Refresh runs many times during a wave, so the number last announced is kept and the banner
    // plays once for each new one.
    if (record->current_wave > shown_wave_) {
        shown_wave_ = record->current_wave;
        txt_banner->set_text(Phrase("defence/banner", shown_wave_));
        if (animator) {
            // Stopped first, so that the animation starts from its beginning even if the last
            // banner is still running.
            animator->Stop();
            animator->Play("wave");
        }
    }
}

void DefenceResultPage::Show(const Summary& summary) {
    summary_ = summary;
    frame->Show(true, "pvp_win_1_{0}");
    const DefenceStatistic* record = FindLevel(summary.level);
    txt_stage->set_text(Format("{0} {1}", LevelName(record ? record->id : 0), Phrase("defence/result")));
    txt_elapsed_time->set_text(summary.time);
    if (record) {
        img_reward_01->SetSprite(IconOf(record->design().reward_id_01));
        img_reward_02->SetSprite(IconOf(record->design().reward_id_02));
    }
    // The amounts come from the summary, so the page keeps its figures even if the record's
    // running rewards change later.
    txt_reward_count_01->set_text(Earned(summary.kill_reward));
    txt_reward_count_02->set_text(Earned(summary.wave_reward));
}

void DefenceResultPage::Open() {
    Page::Open();
    PlaySound("defence_complete");
}

Ref<Page> OpenDefenceHud(int level) {
    return OpenPage<DefenceHud>(SafeAreaType::hud_safe_area, [level](DefenceHud& hud) { hud.Follow(level); });
}

Ref<Page> OpenDefenceResult(const DefenceRule& rule) {
    const DefenceStatistic& record = rule.Selected();
    // The figures are copied out and captured by value, so the page's set-up needs nothing more
    // from the rule. Selected throws if the run's level has no record.
    const DefenceResultPage::Summary summary{.level = record.id,
                                             .time = rule.schedule.GetElapsedTimer(),
                                             .kill_reward = record.kill_reward_count,
                                             .wave_reward = record.wave_reward_count};
    return OpenPage<DefenceResultPage>(SafeAreaType::front_safe_area,
                                       [summary](DefenceResultPage& page) { page.Show(summary); });
}

}  // namespace ember
