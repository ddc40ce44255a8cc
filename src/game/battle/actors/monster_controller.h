#pragma once

#include "game/battle/actors/character.h"

namespace ember {

class Monster;

// An ordinary monster: it stands until it is killed. Other enemies replace some of these steps.
class MonsterController : public CharacterController {
public:
    virtual void Setup(Monster& monster);
    virtual Routine Playing(Monster& monster);
    virtual void OnHit(Monster& monster, AttackType attack, AttackSubjectType subject);
    virtual void OnAttack(Monster&) {}

protected:
    // Shows the HP that a hit has left, which may be below 0.
    virtual void ShowHP(Monster& monster);
    // Raises the two kill events, and ends by returning the enemy to the pool.
    virtual Routine Destroying(Monster& monster, AttackSubjectType subject);
    virtual MonsterType Type() const { return MonsterType::monster; }

    // Plays a clip, then idles unless another clip has taken over.
    static Routine PlayThenIdle(Monster& monster, const char* clip);
};

// The bonus monster, which differs only in what it pays.
class MimicController final : public MonsterController {
    MonsterType Type() const override { return MonsterType::mimic; }
};

}  // namespace ember
