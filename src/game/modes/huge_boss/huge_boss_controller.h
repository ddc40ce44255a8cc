#pragma once

#include "game/battle/actors/boss_controller.h"

namespace ember {

class HugeBossStatistic;

// The boss of the raid. It never moves and strikes the hero whenever it is within reach. It keeps the run's
// accounting: every blow adds to the share of its HP destroyed, which pays per whole percent, and its death
// pays the kill reward. Both are only counted here; the rule pays them at the end.
class HugeBossController final : public BossController {
public:
    // Its stances between blows.
    static constexpr const char* kIdles[] = {"idle_01", "idle_02"};
    static constexpr const char* kAttacks[] = {"attack_01", "attack_02", "attack_03"};

    void Setup(Monster& monster) override;
    Routine Playing(Monster& monster) override;
    void OnHit(Monster& monster, AttackType attack, AttackSubjectType subject) override;
    void OnAttack(Monster& monster) override;

    // The damage-share reward of a share of the boss's HP: the whole percent, times the level's count per
    // percent with the player's bonus, truncated. Exact far beyond the range of an int.
    static double DamageReward(const HugeBossStatistic& run, double damage, double max_hp);

protected:
    void ShowHP(Monster& monster) override;
    Routine Destroying(Monster& monster, AttackSubjectType subject) override;
    Task<MonsterState> SessionModes(MonsterState state, Monster& monster) override;

private:
    static void SetIdle(Monster& monster);
    static Routine Flinch(Monster& monster);
};

}  // namespace ember
