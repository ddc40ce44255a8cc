// The states and kinds that the rules, the actors and their listeners share.
#pragma once

#include <cstdint>

namespace ember {

enum class RuleMode : int32_t { NA, load, wait, win, lose };

enum class RirState : int32_t {
    NA,
    Wait,
    CheckStrike,
    Move,
    Attack,
    KnockBack,
    ReadyStrike,
    Strike,
    FinishStrike
};

enum class MonsterState : int32_t { NA, Wait, Attack, Move, KnockBack };

enum class MonsterType : int32_t { monster, boss, mimic, brother };

enum class AttackType : int32_t {
    attack,
    critical,
    super_critical,
    ultra_critical,
    zodo_attack,
    knockback_dodge
};

enum class AttackSubjectType : int32_t { none = -1, rir, zodo };

}  // namespace ember
