/*
 * Runs the raid boss as a loop of waiting and striking, and counts what the hero's blows earn.
 * Playing starts the state loop once the raid's clock runs, and SessionModes alternates between
 * waiting for the hero and playing one attack clip. OnHit adds the damage to the run's record,
 * turns the total into a reward and raises the new HP. The hit that empties the HP sets the
 * destroying flag, which ends the loop, and starts Destroying. The attacking flag, shared by the
 * loop and the hit handlers, keeps a flinch from cutting into a blow.
 */
#include "game/modes/huge_boss/huge_boss_controller.h"

#include <cmath>
#include <span>

#include "base/numbers.h"
#include "game/battle/actors/damage.h"
#include "game/battle/actors/monster.h"
#include "game/battle/effects/damage_score.h"
#include "game/battle/effects/drop_item_effect.h"
#include "game/battle/effects/hit_effect.h"
#include "game/battle/state_loop.h"
#include "game/core/audio_assistant.h"
#include "game/core/game_camera.h"
#include "game/core/project.h"
#include "game/core/util/u_random.h"
#include "game/data/rows/reward_rows.h"
#include "game/items/ability_assistant.h"
#include "game/items/mode_statistics.h"
#include "game/modes/huge_boss/huge_boss_rule.h"

namespace ember {
namespace {

// The hero is within its reach a little before it stops to swing.
constexpr double kReach = 1.5;
constexpr double kReachTolerance = 1e-4;
constexpr double kShakeStrength = 0.5;
constexpr double kShakeSeconds = 0.5;

// Null when the current rule is not the raid, so callers test it before use.
const HugeBossRule* Raid() {
    return dynamic_cast<const HugeBossRule*>(IRule::Current());
}

// Shows what a blow or the kill has earned; the result pays it.
void Announce(const Monster& boss, ItemID item, double amount) {
    DropItemEffect::Show(boss.center->WorldPosition(), boss.object().WorldPosition(), item, amount, false);
}

// Clips are numbered from 1, and drawn from the shared seeded generator.
const char* AnyOf(std::span<const char* const> clips) {
    return clips[static_cast<std::size_t>(URandom::main().Range(1, static_cast<int>(clips.size())) - 1)];
}

}  // namespace

double HugeBossController::DamageReward(const HugeBossStatistic& run, double damage, double max_hp) {
    if (max_hp <= 0) return 0;
    // The share first, then the percent; the whole percent of 0 to 100 before the count.
    const int percent = Saturate(std::min(damage, max_hp) / max_hp * 100);
    // For example, 450 damage on 1000 HP is 45 percent; at 2.5 per percent that makes 112.5,
    // counted as 112.
    return std::trunc(percent *
                      AbilityAssistant::main().GetHugeBossDamageReward(run.design().reward_count_01));
}

void HugeBossController::Setup(Monster& monster) {
    // It wears no gauge: the raid's HUD shows its HP.
    monster.root->scale = {1, 1};
}

void HugeBossController::SetIdle(Monster& monster) {
    monster.animator->Play(AnyOf(kIdles));
}

Routine HugeBossController::Playing(Monster& monster) {
    // RunStates stops on this flag and OnHit ignores a boss that has it set, so it is cleared
    // before either matters.
    monster.destroying = false;
    SetIdle(monster);
    // It stands still until the raid's clock runs: the hero may be within its reach while the field is built.
    co_await Until([] {
        const HugeBossRule* raid = Raid();
        return Session::current().is_playing && raid && raid->schedule.IsPlaying() && IRule::LivingHero();
    });
    co_await RunStates<MonsterState>(
        &monster, MonsterState::Wait,
        [this, &monster](MonsterState state) { return SessionModes(state, monster); },
        [&monster] { return monster.destroying; });
}

Task<MonsterState> HugeBossController::SessionModes(MonsterState state, Monster& monster) {
    if (state == MonsterState::Wait) {
        co_await Until([&monster] { return monster.distance() <= kReach + kReachTolerance; });
        co_return MonsterState::Attack;
    }
    if (state != MonsterState::Attack) co_return MonsterState::NA;
    // From here until the blow lands or the clip ends, OnHit starts no flinch.
    monster.attacking = true;
    const char* blow = AnyOf(kAttacks);
    monster.animator->SetSpeed(blow, monster.ability.attack_speed);
    co_await monster.animator->PlayAndWait(blow);
    // A clip without its blow leaves the boss free to be hit again.
    monster.attacking = false;
    SetIdle(monster);
    co_await Seconds(monster.ability.attack_term);
    co_return MonsterState::Wait;
}

void HugeBossController::OnAttack(Monster& monster) {
    // Cleared even when no living hero is left to strike, so the boss can flinch again from this
    // moment.
    monster.attacking = false;
    if (Rir* hero = IRule::LivingHero()) {
        hero->OnHit(monster.ability.attack);
        GameCamera::main().Shake(kShakeStrength, kShakeSeconds);
        PlaySound("hugeboss_attack");
    }
}

void HugeBossController::OnHit(Monster& monster, AttackType attack, AttackSubjectType subject) {
    const HugeBossRule* raid = Raid();
    // Hits after the end of the run or during the death clip earn nothing, and the kill reward
    // cannot be counted twice.
    if (!raid || raid->IsComplete() || monster.destroying) return;
    HugeBossStatistic& run = HugeBossRule::record();
    const double damage = DamageOf(attack);
    HitEffect::Show(monster.center->WorldPosition(), attack != AttackType::attack);
    DamageScore::Show(monster.top->WorldPosition(), damage, attack);

    MonsterAbility& ability = monster.ability;
    run.accumulate_damage = std::min(ability.max_hp, run.accumulate_damage + damage);
    ability.hp -= damage;

    const double before = run.reward_01_count;
    // Worked out anew from the total, not added up per hit, so that small hits are not lost: three
    // hits of 4 on 1000 HP reach 1 percent together, though each alone is below it.
    run.reward_01_count = DamageReward(run, run.accumulate_damage, ability.max_hp);
    if (run.reward_01_count > before)
        Announce(monster, run.design().reward_id_01, run.reward_01_count - before);
    // Comes after the reward is updated, because the HUD rereads the record's rewards when this
    // event arrives.
    ShowHP(monster);

    if (ability.hp <= 0) {
        ability.hp = 0;
        // Set before the routine starts, so that further hits are turned away at once and the
        // state loop ends.
        monster.destroying = true;
        monster.Start(Destroying(monster, subject));
        return;
    }
    // A blow is never cut short.
    if (!monster.attacking && !monster.animator->IsPlaying("hit")) monster.Start(Flinch(monster));
}

Routine HugeBossController::Flinch(Monster& monster) {
    co_await monster.animator->PlayAndWait("hit");
    // While the clip played, the boss may have begun a blow or died; going idle then would replace
    // that clip.
    if (!monster.destroying && !monster.attacking) SetIdle(monster);
}

void HugeBossController::ShowHP(Monster& monster) {
    Project::on_hit_boss.Raise(monster.ability.hp, monster.ability.max_hp);
}

Routine HugeBossController::Destroying(Monster& monster, AttackSubjectType subject) {
    HugeBossStatistic& run = HugeBossRule::record();
    const double kill_reward = std::trunc(run.design().reward_count_02);
    // Counted before the death clip is awaited. The ShowHP below then raises the HP a second time,
    // now at 0, and the HUD picks up the kill reward with it.
    run.reward_02_count += kill_reward;
    Announce(monster, run.design().reward_id_02, kill_reward);
    ShowHP(monster);
    Project::on_prepare_to_monster_destroy.Raise(monster, subject);
    PlaySound("kill_monster");
    co_await monster.animator->PlayAndWait("destroying");
    Project::on_post_to_monster_destroy.Raise(monster, Type());
    monster.OnKill();
}

}  // namespace ember
