#pragma once

#include "game/battle/actors/monster_controller.h"

namespace ember {

// The stage boss. Its HP is shown by the HUD, and now and then it knocks back a hero within its reach.
class BossController : public MonsterController {
public:
    void Setup(Monster& monster) override;
    Routine Playing(Monster& monster) override;
    void OnAttack(Monster& monster) override;

protected:
    void ShowHP(Monster& monster) override;
    Routine Destroying(Monster& monster, AttackSubjectType subject) override;
    MonsterType Type() const override { return MonsterType::boss; }
    // One pass of a state, which gives the next.
    virtual Task<MonsterState> SessionModes(MonsterState state, Monster& monster);
};

}  // namespace ember
