#pragma once

#include "game/battle/actors/character.h"
#include "game/battle/actors/monster_controller.h"

namespace ember {

class Gauge;

// The numbers of one enemy. It starts at full health.
struct MonsterAbility {
    double max_hp = 0;
    double hp = max_hp;
    double attack = 0;
    float attack_speed = 0;
    float move_speed = 0;
    float attack_term = 0;
    // Out of 101, tried every knock_back_time seconds.
    int knock_back_probability = 0;
    float knock_back_time = 0;
};

// An enemy of any kind, pooled under the name that the tables give it.
class Monster final : public Character<MonsterController> {
public:
    // Shows it and starts its life.
    void Playing();
    // Nothing while it is dying or hidden.
    void OnHit(AttackType attack, AttackSubjectType subject);
    // From the hero; infinite when either is dying or absent.
    double distance() const;

    MonsterAbility ability;
    // What the modes make of it: its kind, and its slot in a row of enemies. Both are cleared on reuse.
    MonsterType type = MonsterType::monster;
    int uid = 0;
    // It goes back to the pool with the enemy.
    Lease<Gauge> hp_gauge;
    // Winding up a blow, which hits do not interrupt.
    bool attacking = false;

private:
    void PreBind() override;
    void OnRestore() override;
    void OnAttack() override { controller().OnAttack(*this); }
};

}  // namespace ember
