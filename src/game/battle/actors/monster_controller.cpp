/*
 * Takes hits for an ordinary enemy and ends its life. OnHit subtracts the damage, shows the health
 * left, then starts either the death routine or the "hit" clip. The controller is shared, so what
 * it changes lies in the Monster passed in.
 */
#include "game/battle/actors/monster_controller.h"

#include "game/battle/actors/damage.h"
#include "game/battle/actors/gauge.h"
#include "game/battle/actors/monster.h"
#include "game/battle/effects/damage_score.h"
#include "game/battle/effects/hit_effect.h"
#include "game/battle/effects/particle_effect.h"
#include "game/core/audio_assistant.h"
#include "game/core/pool_assistant.h"
#include "game/core/project.h"

namespace ember {

void MonsterController::Setup(Monster& monster) {
    monster.hp_gauge = PoolAssistant::main().Emit<Gauge>("MonsterGauge", *monster.top);
    if (monster.hp_gauge) monster.hp_gauge->Reset();
}

Routine MonsterController::Playing(Monster& monster) {
    return PlayThenIdle(monster, "appear");
}

Routine MonsterController::PlayThenIdle(Monster& monster, const char* clip) {
    co_await monster.animator->PlayAndWait(clip);
    // Another routine may have started a clip during the wait; idling now would cut it short.
    if (!monster.destroying && !monster.animator->IsPlaying()) monster.animator->Play("idle");
}

void MonsterController::OnHit(Monster& monster, AttackType attack, AttackSubjectType subject) {
    const double damage = DamageOf(attack);
    HitEffect::Show(monster.center->WorldPosition(), attack != AttackType::attack);
    DamageScore::Show(monster.top->WorldPosition(), damage, attack);
    monster.ability.hp -= damage;
    // Shown before the clamp below: 5 HP less 8 damage is shown as -3 and then stored as 0.
    ShowHP(monster);
    if (monster.ability.hp <= 0) {
        monster.ability.hp = 0;
        // Set before the routine starts, so that Monster::OnHit turns further hits away and the
        // kill is counted once.
        monster.destroying = true;
        monster.Start(Destroying(monster, subject));
    } else if (!monster.attacking && !monster.animator->IsPlaying("hit")) {
        monster.Start(PlayThenIdle(monster, "hit"));
    }
}

void MonsterController::ShowHP(Monster& monster) {
    // The lease can be empty, since a gauge returns to the pool by itself once it has run out.
    if (monster.hp_gauge) monster.hp_gauge->Refresh(monster.ability.hp, monster.ability.max_hp);
}

Routine MonsterController::Destroying(Monster& monster, AttackSubjectType subject) {
    Project::on_prepare_to_monster_destroy.Raise(monster, subject);
    // Both events are raised before the wait, whereas the boss holds this one back until its shake
    // is over.
    Project::on_post_to_monster_destroy.Raise(monster, Type());
    ParticleEffect::Show("DestroyingEffect", monster.center->WorldPosition());
    monster.animator->Play("hit");
    PlaySound("kill_monster");
    co_await Seconds(0.15);
    monster.OnKill();
}

}  // namespace ember
