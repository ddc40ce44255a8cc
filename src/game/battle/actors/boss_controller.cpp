/*
 * Runs the boss as a loop of two states: it waits for the hero to come within reach, rolls for an
 * attack, and pauses after each pass. SessionModes only starts the attack clip; the damage is
 * dealt in OnAttack, when the clip reaches its blow. Health and death are reported through
 * Project's events.
 */
#include "game/battle/actors/boss_controller.h"

#include "engine/animation/tween.h"
#include "game/battle/actors/monster.h"
#include "game/battle/effects/particle_effect.h"
#include "game/battle/rule/rule.h"
#include "game/battle/state_loop.h"
#include "game/core/audio_assistant.h"
#include "game/core/project.h"
#include "game/core/util/calculators.h"
#include "game/data/rows/stage_rows.h"
#include "game/server/stage_position.h"

namespace ember {
namespace {

// The hero stops at exactly the boss's reach, give or take the rounding.
constexpr double kReachTolerance = 1e-4;
constexpr int kAttackRollRange = 101;
constexpr double kDeathSeconds = 2;
constexpr double kDeathShake = 0.15;

// Waits in whole steps, so the time is rounded up: 0.25 seconds takes three steps, about 0.3. Zero
// or less does not wait at all.
Routine Pause(float seconds) {
    constexpr float kStep = 0.1f;
    for (float waited = 0; waited < seconds; waited += kStep) co_await Seconds(kStep);
}

}  // namespace

// The base Setup is not called, so the boss gets no gauge of its own; ShowHP raises an event
// instead.
void BossController::Setup(Monster& monster) {
    const double scale = SelectedStage().boss_scale;
    monster.root->scale = {scale, scale};
}

Routine BossController::Playing(Monster& monster) {
    co_await PlayThenIdle(monster, "appear");
    co_await RunStates<MonsterState>(
        &monster, MonsterState::Wait,
        [this, &monster](MonsterState state) { return SessionModes(state, monster); },
        [&monster] { return monster.destroying; });
}

Task<MonsterState> BossController::SessionModes(MonsterState state, Monster& monster) {
    if (state == MonsterState::Wait) {
        // The distance is infinite while either side is dying or absent, so the boss keeps waiting
        // then.
        co_await Until([&] { return monster.distance() <= attack_distance + kReachTolerance; });
        if (RateCalculator::Roll(monster.ability.knock_back_probability, kAttackRollRange)) {
            co_return MonsterState::Attack;
        }
    } else {
        // Set before the clip starts, so that a hit cannot replace the wind-up with the "hit"
        // clip. OnAttack clears it.
        monster.attacking = true;
        co_await monster.Start(PlayThenIdle(monster, "attack"));
    }
    // Reached after an attack and after a failed roll alike, which spaces out the tries.
    co_await Pause(monster.ability.knock_back_time);
    co_return MonsterState::Wait;
}

void BossController::OnAttack(Monster& monster) {
    monster.attacking = false;
    if (Rir* hero = IRule::LivingHero()) {
        hero->OnHit(monster.ability.attack);
        PlaySound("monster_attack");
    }
}

void BossController::ShowHP(Monster& monster) {
    Project::on_hit_boss.Raise(monster.ability.hp, monster.ability.max_hp);
}

Routine BossController::Destroying(Monster& monster, AttackSubjectType subject) {
    Project::on_prepare_to_monster_destroy.Raise(monster, subject);
    monster.animator->Play("destroying");
    PlaySound("kill_monster");
    TweenShake(monster, monster.root, {}, kDeathShake, kDeathSeconds);
    co_await Seconds(kDeathSeconds);
    Project::on_post_to_monster_destroy.Raise(monster, Type());
    ParticleEffect::Show("DestroyingEffect", monster.center->WorldPosition());
    monster.OnKill();
}

}  // namespace ember
