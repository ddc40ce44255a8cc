/*
 * Drives the agit's stage selection page, its in-raid display and its result page. The controller
 * turns the selector's index into a stage record, and Setup() redraws the page from it and sets
 * the enable flag that the start and auto buttons check. A played raid reports through
 * BrotherAgitRule, while an automatic one pays at once and builds its own summary; both end on the
 * same result page. Stage ids must run from 1 without gaps, because the selector works with
 * positions.
 */
#include "game/modes/agit/agit_pages.h"

#include "engine/scene/template_registry.h"
#include "game/core/localization_assistant.h"
#include "game/core/project.h"
#include "game/core/util/coin_converter.h"
#include "game/items/economy/economy_log.h"
#include "game/items/mode_statistics.h"
#include "game/modes/agit/agit_rule.h"
#include "game/modes/common/mode_entry.h"
#include "game/server/current_user.h"
#include "game/ui/ui_assistant.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

const ComponentClass<BrotherAgitPage> kPage;
const ComponentClass<BrotherAgitHud> kHud;
const ComponentClass<BrotherAgitResultPage> kResult;

double StageReward(const AgitStageDesign& stage) {
    return stage.monster_01.reward_count + stage.monster_02.reward_count + stage.monster_03.reward_count;
}

std::string StageName(int id) {
    return Phrase("agit_stage", id);
}

// The cost grows with the number of runs: a ticket_count of 2 for 5 runs asks for 10 tickets.
// Setup() hands this function itself to the buttons, so they can price different run counts.
Price TicketOf(int runs) {
    const AgitSettingDesign& setting = AgitStatistic::setting();
    return {static_cast<ItemID>(setting.ticket_id), static_cast<double>(setting.ticket_count) * runs};
}

// The last stage where any brother has fallen, or the first.
int StageToShow() {
    // This is a position in the list, not a stage id. If brothers have fallen in the first and
    // third records, the result is 2, which Chosen() turns into stage 3.
    int index = 0;
    int position = 0;
    for (const AgitStatistic& record : CurrentUser::main().agit_sessions) {
        if (std::ranges::any_of(record.kill(), std::identity())) index = position;
        ++position;
    }
    return index;
}

AgitStatistic* FindStage(int id) {
    return CurrentUser::main().agit_sessions.Find(id);
}

}  // namespace

// Despite the name this is the highest selector index, one less than the number of stages; the
// arrows use it as their limit.
int BrotherAgitController::max_level_count() const {
    return static_cast<int>(CurrentUser::main().agit_sessions.size()) - 1;
}

AgitStatistic* BrotherAgitController::Chosen(const BrotherAgitPage& page) {
    // Index 0 is stage 1. The result is null when no record has that id, so callers must check it.
    return FindStage(page.selector->index + 1);
}

void BrotherAgitController::Setup(BrotherAgitPage& page) {
    const AgitStatistic* chosen = Chosen(page);
    // Without a record the page and the enable flag keep their previous state.
    if (!chosen) return;
    const AgitStatistic& record = *chosen;
    enable = record.opened();

    page.selector->Show(StageName(record.id), enable);
    page.img_title->SetSprite(LocalizedSprite("pvp_4_{0}"));
    page.img_title_disable->SetActive(!enable);
    page.img_brother_disable->SetActive(!enable);
    // The page needs at least as many kill pictures as the record has kill flags, since the loop
    // is bounded by the flags alone.
    for (std::size_t i = 0; i < record.kill().size(); ++i) page.img_kill[i]->SetActive(record.kill()[i]);

    const AgitStageDesign& stage = record.design();
    page.reward->Show(static_cast<ItemID>(stage.reward_id), StageReward(stage), enable);

    const bool complete = enable && record.complete();
    page.buttons->Show(TicketOf, complete, enable);
}

void BrotherAgitController::OnClickArrow(BrotherAgitPage& page, LevelSelector::Arrow direction) {
    page.selector->Step(direction, max_level_count());
    Setup(page);
}

void BrotherAgitController::OnClickStart(BrotherAgitPage& page) {
    const AgitStatistic* record = Chosen(page);
    if (!enable || !record) return;
    // When the mode can't be entered the player stays here, so the page is drawn again from the
    // current record.
    if (!EnterMode(Project::SceneState::Agit, {record->id, TicketOf(1)})) Setup(page);
}

void BrotherAgitController::OnClickAuto(BrotherAgitPage& page, int count) {
    const AgitStatistic* record = Chosen(page);
    // Automatic runs are open only to a stage that is already complete, and the tickets for all
    // runs must be affordable together.
    if (!enable || !record || !record->complete() || !TicketOf(count).CanBePaid()) return;
    // Worked out once and copied into both steps below, so the amount paid and the amount shown
    // agree. A stage worth 25 run 4 times gives 100.
    const double reward = StageReward(record->design()) * count;
    const auto settle = [count, reward, id = record->id] {
        // The reward is added as part of the spending, so tickets that can't be paid bring no
        // reward. Returning false reports that to RunAutomatically().
        if (!Spend({TicketOf(count)},
                   [reward] { CurrentUser::main().Add(ItemID::accessory_upgrade, reward); }, {})) {
            return false;
        }
        // Logged after the payment, so that the kept amount is read once the reward has been
        // added.
        LogWithLevels("log_brodg_result_auto",
                      {{"stage_id", id},
                       {"auto_count", count},
                       {"get_kill_goods", reward},
                       {"keep_kill_goods", CurrentUser::main()[ItemID::accessory_upgrade]}});
        return true;
    };
    const auto open_result = [reward, id = record->id] {
        return OpenPage<BrotherAgitResultPage>(
            SafeAreaType::front_safe_area, [reward, id](BrotherAgitResultPage& result) {
                // No raid was timed, so the full time limit is shown: 90 seconds reads 01:30.
                const int seconds = AgitStatistic::setting().time;
                result.Show({.stage = id,
                             .won = true,
                             .kill = {true, true, true},
                             .time = Format("{0:00}:{1:00}", seconds / 60, seconds % 60),
                             .reward = reward});
            });
    };
    page.Start(RunAutomatically(&page, settle, open_result, [this, page = Ref(&page)] {
        // The page may be gone by the time the runs finish, so the reference is tested before use.
        if (page) Setup(*page);
    }));
}

int BrotherAgitPage::FirstLevel() const {
    return StageToShow();
}

void BrotherAgitHud::Follow(int stage) {
    stage_ = stage;
}

void BrotherAgitHud::PreBind() {
    // Follow() must have stored the stage by now; without a matching record the name is looked up
    // for id 0.
    const AgitStatistic* record = FindStage(stage_);
    txt_stage->set_text(StageName(record ? record->id : 0));
    for (const Field<Object>& killed : img_kill) killed->SetActive(false);
    txt_reward_count->set_text("0");
}

void BrotherAgitHud::Bind() {
    // The event reports monsters from any mode, so the handler first checks that the current rule
    // is the agit's. The subscription is held by disposer.
    disposer += Project::on_post_to_monster_destroy.Subscribe([this](Monster& monster, MonsterType) {
        const auto* rule = dynamic_cast<const BrotherAgitRule*>(IRule::Current());
        if (!rule) return;
        // The monster's uid doubles as the index of its kill picture. A uid outside the range
        // marks no picture, but the reward text is still refreshed.
        if (monster.uid >= 0 && monster.uid < std::ssize(img_kill)) img_kill.at(monster.uid)->SetActive(true);
        // The text takes the rule's running total instead of adding up kills here, so a missed
        // event can't leave it behind for good.
        txt_reward_count->set_text(
            Format("x{0}", ItemCounter::Count(ItemID::accessory_upgrade, rule->reward_count)));
    });
}

void BrotherAgitResultPage::Show(const Summary& summary) {
    // A raid in which no brother fell has nothing to cheer.
    frame->Show(summary.won, "pvp_win_1_{0}", false);
    const AgitStatistic* record = FindStage(summary.stage);
    txt_stage->set_text(StageName(record ? record->id : 0));
    txt_timer->set_text(summary.time);
    for (std::size_t i = 0; i < img_kill.size(); ++i) img_kill[i]->SetActive(summary.kill[i]);
    txt_reward_count->set_text(Format("x{0}", ItemCounter::Count(ItemID::accessory_upgrade, summary.reward)));
}

Ref<Page> OpenAgitHud(int stage) {
    return OpenPage<BrotherAgitHud>(SafeAreaType::hud_safe_area,
                                    [stage](BrotherAgitHud& hud) { hud.Follow(stage); });
}

Ref<Page> OpenAgitResult(const BrotherAgitRule& rule) {
    // The values are copied out of the rule, so the page callback holds no reference to it. One
    // fallen brother is enough for won to be true.
    const BrotherAgitResultPage::Summary summary{.stage = rule.run().level,
                                                 .won = std::ranges::any_of(rule.kill, std::identity()),
                                                 .kill = rule.kill,
                                                 .time = rule.timer.GetElapsedTimer(),
                                                 .reward = rule.reward_count};
    return OpenPage<BrotherAgitResultPage>(SafeAreaType::front_safe_area,
                                           [summary](BrotherAgitResultPage& page) { page.Show(summary); });
}

}  // namespace ember
