/*
 * Decides what the hero of a mode does next, with habits_ setting how modes differ. WaitForTarget
 * picks a target and leads to Move or Attack, and Swing strikes and goes back to waiting once the
 * target is dead. OnHit runs outside these states and leaves knock_back set for them to find.
 */
#include "game/modes/common/mode_hero.h"

#include <limits>

#include "game/battle/actors/gauge.h"
#include "game/battle/effects/damage_score.h"
#include "game/battle/effects/hit_effect.h"
#include "game/core/pool_assistant.h"
#include "game/core/project.h"
#include "game/items/ability_assistant.h"
#include "game/modes/common/mode_rule.h"

namespace ember {

void ModeHeroController::Setup(Rir& rir) {
    RirController::Setup(rir);
    rir.hp_gauge = PoolAssistant::main().Emit<Gauge>("RirGauge", *rir.top);
    if (rir.hp_gauge) rir.hp_gauge->Reset();
}

Monster* ModeHeroController::ChooseTarget() const {
    const IRule* rule = IRule::Current();
    if (!rule) return nullptr;
    if (!habits_.nearest_target) return rule->FirstTarget();
    Monster* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (const Lease<Monster>& target : rule->targets) {
        // Only a strictly nearer target replaces the best, so of two at the same distance the
        // earlier in the list is kept. With none alive the result is null.
        if (IsAlive(target.get()) && target->distance() < best) {
            best = target->distance();
            nearest = target.get();
        }
    }
    return nearest;
}

Task<RirState> ModeHeroController::SessionModes(RirState state, Rir& rir) {
    switch (state) {
        case RirState::Wait:
            co_return co_await WaitForTarget(rir);
        case RirState::Move:
            StartRunning(rir);
            co_return co_await RirController::SessionModes(RirState::Move, rir);
        case RirState::Attack:
            co_return co_await Swing(rir);
        case RirState::KnockBack:
            co_return co_await KnockBack(rir, habits_.spark_on_knock_back);
        default:
            co_return RirState::NA;
    }
}

Task<RirState> ModeHeroController::WaitForTarget(Rir& rir) {
    if (rir.knock_back) co_return RirState::KnockBack;
    // The wait also ends when the session stops playing, so the target chosen next may be null.
    co_await Until([this] { return !Session::current().is_playing || ChooseTarget(); });
    rir.target = ChooseTarget();
    if (!rir.target) co_return RirState::Wait;
    const bool in_reach = rir.target->distance() <= attack_distance;
    // With an attack_distance of 2, a hero who does not walk strikes a target at 1.5 and lets go
    // of one at 3. A walking hero moves in both cases, unless swings_from_reach lets it strike the
    // nearer one at once.
    if (!habits_.walks) {
        if (in_reach) co_return RirState::Attack;
        rir.target = {};
        co_return RirState::Wait;
    }
    co_return habits_.swings_from_reach&& in_reach ? RirState::Attack : RirState::Move;
}

Task<RirState> ModeHeroController::Swing(Rir& rir) {
    // A knocked-back hero does not swing at all.
    if (habits_.announces_swing && !rir.knock_back) Project::on_rir_attack_started.Raise();
    const RirState next = co_await Attack(rir);
    if (next == RirState::KnockBack) co_return next;
    if (habits_.idles_after_swing) rir.animator->Play("idle");
    // The target may have died by the end of the swing, so this comes before its distance is read.
    if (!IsAlive(rir.target.get())) {
        rir.target = {};
        co_return RirState::Wait;
    }
    if (!habits_.walks && rir.target->distance() > attack_distance) co_return RirState::Wait;
    co_return next;
}

void ModeHeroController::OnHit(Rir& rir, double damage) {
    if (rir.destroying) return;
    HitEffect::Show(rir.center->WorldPosition(), false);
    rir.hp -= damage;
    if (rir.hp_gauge) rir.hp_gauge->Refresh(rir.hp, AbilityAssistant::main().max_hp);
    // Below 0 at a killing blow, for the HUDs.
    Project::on_hit_rir.Raise(rir.hp, AbilityAssistant::main().max_hp);
    if (rir.hp <= 0) {
        // With 5 hp left, a blow of 8 is reported above as -3 and only then held at 0. The rule
        // learns of the fall before the death routine starts.
        rir.hp = 0;
        if (auto* rule = dynamic_cast<ModeRule*>(IRule::Current())) rule->OnHeroFell();
        rir.Start(rir.Destroying());
        return;
    }
    if (!habits_.knocked_back) {
        DamageScore::Show(rir.top->WorldPosition(), damage, AttackType::attack);
    } else if (AbilityAssistant::main().RollKnockback()) {
        // The damage is already taken in every branch; the roll only chooses between a knock-back,
        // which WaitForTarget turns into a state, and the shield.
        DamageScore::Show(rir.top->WorldPosition(), damage, AttackType::attack);
        rir.knock_back = true;
    } else {
        ShowShield(rir, damage);
    }
}

}  // namespace ember
