/*
 * Carries one pooled enemy through its life: PreBind readies it while hits still pass it by,
 * Playing brings it to life, and OnRestore clears what the next life must not inherit. Its
 * behaviour is left to the shared controller.
 */
#include "game/battle/actors/monster.h"

#include <limits>

#include "engine/scene/template_registry.h"
#include "game/battle/actors/gauge.h"
#include "game/battle/rule/rule.h"

namespace ember {
namespace {

const ComponentClass<Monster> kClass;

}  // namespace

void Monster::PreBind() {
    destroying = true;
    attacking = false;
    // An earlier life may have ended in the middle of a shake.
    root->ResetTransform();
    controller().Setup(*this);
}

void Monster::OnRestore() {
    Release(hp_gauge);
    type = MonsterType::monster;
    uid = 0;
    Actor::OnRestore();
}

void Monster::Playing() {
    SetVisible(true);
    destroying = false;
    Start(controller().Playing(*this));
}

void Monster::OnHit(AttackType attack, AttackSubjectType subject) {
    if (visible() && !destroying) controller().OnHit(*this, attack, subject);
}

double Monster::distance() const {
    const Rir* hero = IRule::LivingHero();
    // Infinity fails every test for being within reach, so callers need no check of their own.
    if (!hero || !visible() || destroying) return std::numeric_limits<double>::infinity();
    return (object().WorldPosition() - hero->object().WorldPosition()).Length();
}

}  // namespace ember
