#include "game/flow/play_states.h"

#include <algorithm>

#include "game/battle/rule/rule.h"
#include "game/core/localization_assistant.h"
#include "game/core/project.h"
#include "game/core/session.h"
#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/change.h"
#include "game/items/economy/display_reward_page.h"
#include "game/server/current_user.h"
#include "game/shop/attendance/entry.h"
#include "game/social/entry.h"
#include "game/ui/message/messages.h"

namespace ember {
namespace {

constexpr int kFirstStageForReview = 21;

// A chapter without a row keeps the row before; on the first level of a run that is the table's last. A
// stored round past the stage's boss, or before its first, is played as the nearest of the two.
bool SelectStageRow() {
    const auto& stages = ChartAssistant::main().stage_setting;
    CurrentUser& user = CurrentUser::main();
    if (const StageSettingDesign* row = stages.Find(user.chapter())) {
        StageSettingDesign::selected = row;
    } else if (!StageSettingDesign::selected && stages.size() > 0) {
        StageSettingDesign::selected = &stages.back();
    }
    if (!StageSettingDesign::selected) return false;
    user.set_round(std::clamp(user.round(), 1, std::max(1, AbilityAssistant::main().MaxRoundInStage())));
    return true;
}

// The moment of a fresh success: the boss level of a chapter that was reached in this run has just begun.
bool IsReviewDue() {
    const CurrentUser& user = CurrentUser::main();
    const Ref<IRule> rule = Session::current().rule;
    return rule && rule->object().name == "BossRule" && !user.review() && !user.device.is_move_chapter &&
           user.real_stage() >= kFirstStageForReview && user.real_chapter() != user.session.start_chapter &&
           user.device.real_round == 1;
}

// A claim shows what it paid in the reward pop-up; the next offer waits until it has been looked at.
Routine UntilRewardShown() {
    if (Page* shown = UIAssistant::main().FindOpen<DisplayRewardPage>()) co_await UntilClosed(shown);
}

}  // namespace

void Project::RunMainStage() {
    main().state_machine.Run(CurrentUser::main().device.is_boss ? SceneState::Boss : SceneState::Infinity);
}

Routine MainStageState::OnEnter() {
    co_await SessionAssistant::main().Quit();
    co_await EndOfFrame();
    if (SelectStageRow() && co_await SessionAssistant::main().StartLevel(rule_name_)) {
        Project::main().state_machine.Run(Project::SceneState::DailyBonus);
        co_return;
    }
    LogError("the level {} cannot be started", rule_name_);
    ShowMessage(QuitMessage(Phrase("ui/connect/exit_btn"), Phrase("error/level_msg")));
}

void Project::RunMode(SceneState mode, std::function<void(IRule&)> prepare, const Price& paid) {
    auto* state = dynamic_cast<ModeState*>(main().state_machine.Find(mode));
    if (!state) return LogError("{} is not a mode", static_cast<int>(mode));
    state->prepare = std::move(prepare);
    state->give_back = [ticket = RewardItem::Goods(paid.item, paid.amount)] {
        // A run that never began has cost nothing.
        if (ticket.count > 0) Commit({.goods = {ticket}});
    };
    main().state_machine.Run(mode);
}

Routine ModeState::OnEnter() {
    // A mode is only ever entered with its run: without one there is nothing it may pay or record.
    std::function<void(IRule&)> handed = std::exchange(prepare, {});
    const std::function<void()> give_back_ticket = std::exchange(give_back, {});
    co_await SessionAssistant::main().Quit();
    co_await EndOfFrame();
    AbilityAssistant& ability = AbilityAssistant::main();
    if (ability.zodo_unlock()) last_zodo_combine = std::exchange(ability.is_zodo_combine, true);
    if (!handed) {
        LogError("the mode {} was entered without a run", rule_name_);
        co_return Project::RunMainStage();
    }
    if (co_await SessionAssistant::main().StartLevel(rule_name_, std::move(handed))) co_return;
    LogError("the mode {} cannot be started", rule_name_);
    if (give_back_ticket) give_back_ticket();
    Project::RunMainStage();
}

Routine ModeState::OnExit() {
    AbilityAssistant& ability = AbilityAssistant::main();
    if (ability.zodo_unlock()) ability.is_zodo_combine = last_zodo_combine;
    co_await State::OnExit();
}

Routine DailyBonusState::OnEnter() {
    co_await WaitWithDelay([] { return Session::current().is_playing; }, 1);
    Commit({.kind = ChangeKind::upkeep,
            .apply = [] { CurrentUser::main().set_last_save(TrueTime::NowLocal()); }});
    co_await OnWeeklyBonusEnter();
    co_await OnDailyBonusEnter();
    if (IsReviewDue()) co_await AskForReview();
}

// Offered again at each entry of a day whose daily bonus was taken before this run's first offer, until it
// is claimed.
Routine DailyBonusState::OnWeeklyBonusEnter() {
    if (!Project::ContentUnLock(weekly_bonus_content_id) || CurrentUser::main().session.daily_bonus_opened ||
        !IsWeeklyBonusDue()) {
        co_return;
    }
    co_await UntilClosed(OpenWeeklyBonus());
    if (!WeeklyBonusClaim().empty()) co_await UntilRewardShown();
}

// At most once a run, even past midnight: the menu's button serves the rest.
Routine DailyBonusState::OnDailyBonusEnter() {
    CurrentUser& user = CurrentUser::main();
    if (!IsDailyBonusDue() || user.session.daily_bonus_opened) co_return;
    user.session.daily_bonus_opened = true;
    co_await UntilClosed(OpenDailyBonus());
    if (!DailyBonusClaim().empty()) co_await UntilRewardShown();
}

}  // namespace ember
