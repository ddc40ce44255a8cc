/*
 * Picks the hero's assured kind of hit and gives the damage of each kind, both from the shared
 * AbilityAssistant.
 */
#include "game/battle/actors/damage.h"

#include "game/items/ability_assistant.h"

namespace ember {

double DamageOf(AttackType type) {
    const AbilityAssistant& ability = AbilityAssistant::main();
    switch (type) {
        case AttackType::attack:
            return ability.AttackPower();
        case AttackType::critical:
            return ability.CriticalDamage();
        case AttackType::ultra_critical:
            return ability.UltraCriticalDamage();
        case AttackType::zodo_attack:
            return ability.RirZDamage();
        // Super critical hits come here, as would a kind without a case of its own.
        default:
            return ability.SuperCriticalDamage();
    }
}

AttackType GetStrikeAttackType() {
    const AbilityAssistant& ability = AbilityAssistant::main();
    if (!ability.confirm_critical) return AttackType::attack;
    // A higher kind counts only with those below it: ultra without super still gives critical.
    if (!ability.confirm_super_critical) return AttackType::critical;
    return ability.confirm_ultra_critical ? AttackType::ultra_critical : AttackType::super_critical;
}

}  // namespace ember
