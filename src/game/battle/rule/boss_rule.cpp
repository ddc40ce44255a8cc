#include <algorithm>

#include "base/format.h"
#include "engine/scene/template_registry.h"
#include "game/battle/actors/boss_controller.h"
#include "game/battle/effects/boss_alarm_effect.h"
#include "game/battle/rule/infinity_rule.h"
#include "game/core/project.h"
#include "game/core/session.h"
#include "game/core/util/utility.h"
#include "game/data/rows/stage_rows.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/change.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/server/stage_position.h"

namespace ember {
namespace {

constexpr int kStagesPerDaylight = 5;
constexpr double kSecondsBeforeNextChapter = 1;

int BossRound() {
    return AbilityAssistant::main().MaxRoundInStage();
}

// Moves on to the next stage's first round, and says whether that left the chapter behind. The very last
// stage is played again, since nothing could be loaded beyond it.
bool AdvanceStage() {
    CurrentUser& user = CurrentUser::main();
    const bool at_the_end = CurrentUser::GetChapter(user.stage() + 1) == 0;
    const bool chapter_cleared = user.stage_number() >= SelectedStage().stage_count;
    user.set_round(1);
    if (at_the_end) return false;
    Commit({.kind = ChangeKind::upkeep, .apply = [&user] { user.set_stage(user.stage() + 1); }});
    // A travel that has caught up within the chapter goes on at the real round, which may be stored past the
    // boss. A cleared chapter has its round set when its first level begins, from its own row.
    if (!chapter_cleared) user.set_round(std::clamp(user.round(), 1, BossRound()));
    Project::main().on_content_unlock.Raise(0);
    if (!chapter_cleared && user.stage() % kStagesPerDaylight == 0 && user.round() == 1) {
        Project::on_field_bg_change.Raise();
    }
    return chapter_cleared;
}

void LogChapterClear() {
    const int cleared = CurrentUser::main().real_chapter() - 1;
    Online::FALog("chapter", {{ToText(cleared), 1}});
    Online::AFLog(Format("af_chapter_clear_{0:000}", cleared));
}

void RecordDefeat() {
    CurrentUser& user = CurrentUser::main();
    user.session.defeat_boss = true;
    user.session.defeat_chapter = user.chapter();
    user.session.defeat_world = CurrentUser::GetWorld(user.session.defeat_chapter);
    user.session.defeat_stage = user.stage_number();
    user.session.defeat_round = user.round();
    if (!user.first_failed_boss())
        Commit({.kind = ChangeKind::upkeep, .apply = [&user] { user.set_first_failed_boss(true); }});
    Online::FALog("mosnter_boss_fail", {{ToText(user.real_stage()), 1}});
}

// The progression of the main stage: rounds lead to a boss, bosses to the next stage, and the last stage to
// the next chapter. A lost boss leads back to farming.
class BossRule final : public InfinityRule {
    Task<RuleMode> SessionModes(RuleMode mode) override {
        if (mode == RuleMode::wait) co_return co_await PlayRound();
        Session::current().is_playing = false;
        Start(mode == RuleMode::win ? Win() : Lose());
        co_return RuleMode::NA;
    }

    Task<RuleMode> PlayRound() {
        co_await Until([this] { return IsComplete() || lose_requested_; });
        if (!IsComplete()) co_return RuleMode::lose;
        lose_requested_ = false;

        CurrentUser& user = CurrentUser::main();
        if (all_target_count > 0) {
            if (user.round() < BossRound()) {
                user.set_round(user.round() + 1);
            } else if (AdvanceStage()) {
                // The advance may have caught up with the real stage and so ended the travel: that chapter
                // is then cleared for real.
                if (!user.device.is_move_chapter) LogChapterClear();
                co_return RuleMode::win;
            }
        }
        co_await CreateMonster();
        SessionAssistant::main().progressed.Raise();
        co_return RuleMode::wait;
    }

    Routine Win() {
        co_await Seconds(kSecondsBeforeNextChapter);
        Project::RunMainStage();
    }

    Routine Lose() {
        RecordDefeat();
        if (rir) co_await rir->Start(rir->Destroying());
        CurrentUser::main().device.is_boss = false;
        Project::RunMainStage();
    }

    int ChooseGroup() const override {
        if (CurrentUser::main().round() < BossRound()) return InfinityRule::ChooseGroup();
        return Utility::GetRandom(SelectedStage().boss_group);
    }

    Monster* SpawnMember(const std::string& name, Vec2 position, bool last) override {
        if (!last || CurrentUser::main().round() != BossRound()) {
            return InfinityRule::SpawnMember(name, position, last);
        }
        const StageSettingDesign& stage = SelectedStage();
        const MonsterAbility ability{.max_hp = AbilityAssistant::main().boss_hp(),
                                     .knock_back_probability = stage.boss_knockback_prob,
                                     .knock_back_time = stage.boss_knockback_time};
        boss = SpawnMonster(name, position, ability, Resolve<BossController>());
        if (boss) Start(Announce(boss));
        return boss.get();
    }

    // A level that begins at the boss round keeps the warning, and so the timer, until it can be seen.
    Routine Announce(Lease<Monster> coming) {
        co_await Until([this] { return mode() != RuleMode::load; });
        if (coming) BossAlarmEffect::Show(*coming);
    }
};

const ComponentClass<BossRule> kClass;

}  // namespace
}  // namespace ember
