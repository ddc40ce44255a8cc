/*
 * Runs a timed fight against the three brothers of one agit stage. CreateMonster gives each
 * brother its slot as uid, and that uid leads OnPrepareToMonsterDestroy back to the brother's
 * reward and kill flag. Judge turns the hero's state, the clock and the remaining targets into an
 * outcome. Record and Credit then carry the run's kills and reward over to the player.
 */
#include "game/modes/agit/agit_rule.h"

#include <stdexcept>

#include "base/format.h"
#include "engine/scene/template_registry.h"
#include "game/core/audio_assistant.h"
#include "game/core/project.h"
#include "game/items/economy/economy_log.h"
#include "game/items/mode_statistics.h"
#include "game/modes/agit/agit_pages.h"
#include "game/modes/common/brother_controller.h"
#include "game/modes/common/mode_hero.h"
#include "game/modes/common/mode_mech.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

const ComponentClass<BrotherAgitRule> kClass;

constexpr double kFirstBrotherX = 3;
constexpr double kBrotherSpacing = 4;

// It walks up to each brother in turn and is knocked back by their blows.
struct AgitHeroController final : ModeHeroController {
    AgitHeroController() : ModeHeroController({}) {}
};

// A slot outside 0 to 2 throws std::out_of_range through at(). The array holds pointers, so no
// design is copied and the result lives as long as the stage design.
const AgitMonster& BrotherOf(const AgitStageDesign& stage, int slot) {
    const std::array<const AgitMonster*, 3> brothers = {&stage.monster_01, &stage.monster_02,
                                                        &stage.monster_03};
    return *brothers.at(slot);
}

}  // namespace

AgitStatistic& BrotherAgitRule::Stage() const {
    AgitStatistic* stage = CurrentUser::main().agit_sessions.Find(run().level);
    if (!stage) throw std::out_of_range(Format("the agit has no stage {0}", run().level));
    return *stage;
}

void BrotherAgitRule::Begin() {
    kill = {};
    reward_count = 0;
    log_result = Outcome::time_up;
    timer.Set(AgitStatistic::setting().time);
}

ModeRule::Scenery BrotherAgitRule::Look() const {
    return {"BG_SP_04_02", "BG_SP_04_01", "brother"};
}

Ref<Page> BrotherAgitRule::OpenHud() {
    return OpenAgitHud(run().level);
}

IRirController& BrotherAgitRule::HeroController() const {
    return Resolve<AgitHeroController>();
}

ZodoController& BrotherAgitRule::MechController() const {
    return Resolve<FollowingMechController>();
}

Routine BrotherAgitRule::CreateMonster() {
    targets.clear();
    const AgitStageDesign& stage = Stage().design();
    const double ground = rir->object().WorldPosition().y;
    for (int slot = 0; slot < std::ssize(kill); ++slot) {
        const AgitMonster& brother = BrotherOf(stage, slot);
        const MonsterAbility ability{.max_hp = brother.hp,
                                     .hp = brother.hp,
                                     .attack = brother.attack,
                                     .attack_speed = brother.attack_speed,
                                     .knock_back_probability = stage.knockback_prob,
                                     .knock_back_time = static_cast<float>(stage.knockback_time)};
        // Slots 0, 1 and 2 stand at x = 3, 7 and 11, level with the hero.
        const Vec2 place(kFirstBrotherX + slot * kBrotherSpacing, ground);
        if (Monster* monster =
                SpawnMonster(Format("MON_{0}", 23 + slot), place, ability, Resolve<BrotherController>())) {
            // The kill handler finds the reward and the flag by this number. A brother that failed
            // to spawn is passed over, and his flag stays false.
            monster->uid = slot;
        }
        co_await NextFrame();
    }
    all_target_count = static_cast<int>(targets.size());
    PlaySound("appear_brother");
}

void BrotherAgitRule::OnPrepareToMonsterDestroy(Monster& monster, AttackSubjectType subject) {
    IRule::OnPrepareToMonsterDestroy(monster, subject);
    // The range check keeps at() from throwing for a monster that is none of the three; the event
    // below is raised for it all the same.
    if (monster.uid >= 0 && monster.uid < std::ssize(kill)) {
        reward_count += BrotherOf(Stage().design(), monster.uid).reward_count;
        kill.at(monster.uid) = true;
    }
    Project::on_post_to_monster_destroy.Raise(monster, MonsterType::brother);
}

RuleMode BrotherAgitRule::Judge() {
    if (!hero_fell() && timer.IsPlaying() && !targets.empty()) return RuleMode::wait;
    // The order settles ties: a fallen hero outranks everything, and if the last brother dies when
    // the clock has already stopped, the outcome is time_up. With the hero standing and the clock
    // running, only an empty target list can have ended the wait.
    log_result = hero_fell()         ? Outcome::hero_fell
                 : timer.IsPlaying() ? Outcome::all_killed
                                     : Outcome::time_up;
    return RuleMode::win;
}

std::vector<RowUpdate> BrotherAgitRule::Record(RuleMode) {
    AgitStatistic& record = Stage();
    std::array<bool, 3> ever = record.kill();
    // Kills accumulate over runs: stored flags {1, 0, 0} and a run of {0, 0, 1} give {1, 0, 1}. A
    // poor run never takes an earlier kill away.
    for (std::size_t slot = 0; slot < kill.size(); ++slot) ever[slot] = ever[slot] || kill[slot];
    record.set_kill(ever);
    return {};
}

// The argument is ignored because Judge ends each run as a win; what was gathered before the hero
// fell is paid too.
void BrotherAgitRule::Credit(RuleMode) {
    CurrentUser::main().Add(ItemID::accessory_upgrade, reward_count);
}

void BrotherAgitRule::LogResult(RuleMode) {
    LogWithLevels("log_brodg_result", {{"stage_id", run().level},
                                       {"result", static_cast<int>(log_result)},
                                       {"get_kill_goods", reward_count},
                                       {"keep_kill_goods", CurrentUser::main()[ItemID::accessory_upgrade]}});
}

Ref<Page> BrotherAgitRule::OpenResult(RuleMode) {
    return OpenAgitResult(*this);
}

}  // namespace ember
