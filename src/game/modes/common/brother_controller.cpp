/*
 * Drives an enemy of the brother modes from its entrance to its death. Setup fixes its size,
 * Playing shows the entrance and then runs the state loop until monster.destroying is set, and
 * Destroying plays the death and ends with OnKill.
 */
#include "game/modes/common/brother_controller.h"

#include "game/battle/actors/monster.h"
#include "game/battle/effects/particle_effect.h"
#include "game/battle/rule/rule.h"
#include "game/battle/state_loop.h"
#include "game/core/audio_assistant.h"
#include "game/core/project.h"
#include "game/data/rows/stage_rows.h"
#include "game/items/ability_assistant.h"

namespace ember {

void BrotherController::Setup(Monster& monster) {
    MonsterController::Setup(monster);
    // The type is read only here, so it must be set before Setup runs. A boss keeps scale 1 too
    // while no stage setting is selected.
    const double scale = monster.type == MonsterType::boss && StageSettingDesign::selected
                             ? StageSettingDesign::selected->boss_scale
                             : 1.0;
    monster.root->scale = {scale, scale};
}

Routine BrotherController::Playing(Monster& monster) {
    monster.animator->Play("appear", AbilityAssistant::main().AttackSpeed());
    co_await Until([&monster] { return !monster.animator->IsPlaying(); });
    // A blow can fell the enemy during its entrance; the idle pose must not then replace the hit
    // animation of Destroying.
    if (!monster.destroying) monster.animator->Play("idle");
    co_await Until([] { return IRule::LivingHero() != nullptr; });
    co_await RunStates<MonsterState>(
        &monster, MonsterState::Wait,
        [this, &monster](MonsterState state) { return SessionModes(state, monster); },
        [&monster] { return monster.destroying; });
}

Routine BrotherController::Destroying(Monster& monster, AttackSubjectType subject) {
    PlaySound("kill_monster");
    Project::on_prepare_to_monster_destroy.Raise(monster, subject);
    co_await monster.animator->PlayAndWait("hit");
    ParticleEffect::Show("DestroyingEffect", monster.center->WorldPosition());
    monster.OnKill();
}

}  // namespace ember
