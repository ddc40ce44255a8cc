/*
 * Runs the hero as a chain of states, in which each pass returns the next state. Wait picks the
 * first enemy and CheckStrike walks near it. From there the hero either drills through enemies in
 * Strike, or goes through Move to Attack and swings until the target is dead. Attack itself only
 * plays the clip: RollSwing stores the kind of hit and OnAttack deals it. OnHit merely raises
 * `knock_back`, which Wait and Attack read to enter KnockBack.
 */
#include "game/battle/actors/rir_controller.h"

#include "base/format.h"
#include "base/random.h"
#include "game/battle/actors/damage.h"
#include "game/battle/effects/damage_score.h"
#include "game/battle/effects/hit_effect.h"
#include "game/battle/rule/rule.h"
#include "game/battle/state_loop.h"
#include "game/core/audio_assistant.h"
#include "game/core/game_camera.h"
#include "game/core/project.h"
#include "game/items/ability_assistant.h"

namespace ember {
namespace {

constexpr Sorting kHeroSorting{SortingLayer::character, 100};
constexpr double kStrikeDistance = 2;
constexpr double kKnockBackSeconds = 0.5;

IRule& Rule() {
    return *Session::current().rule;
}

// Whether the best hit that needs no luck kills the target.
bool CompareHP(const Rir& rir) {
    // An exact match counts as a kill: 100 damage against 100 hp is enough. Without a target the
    // answer is false.
    return rir.target && DamageOf(GetStrikeAttackType()) >= rir.target->ability.hp;
}

void PlayCritical(const char* sound, const char* voice, double shake) {
    PlaySound(sound);
    PlaySound(voice);
    GameCamera::main().Shake(shake, 0.5);
}

void ShowEffectOn(const char* name, Object& anchor) {
    if (auto* effect = PoolAssistant::main().Emit<IEffect>(name, anchor)) effect->Play();
}

}  // namespace

void RirController::Setup(Rir& rir) {
    // A hero that died in an earlier level is not dying in this one.
    rir.destroying = false;
    rir.target = {};
    rir.knock_back = false;
    rir.hp = AbilityAssistant::main().max_hp;
    rir.object().layer = Layer::inherit;
    rir.root->scale = {1, 1};
    rir.sorting_group->sorting = kHeroSorting;
    // The aura hangs here, and must not glow where the hero has yet to land.
    rir.center->opacity = 0;
    rir.SetupWeapon();
    attack_type_ = AttackType::attack;
}

Routine RirController::Playing(Rir& rir) {
    rir.main->SetActive(true);
    co_await rir.animator->PlayAndWait("spawn");
    rir.center->opacity = 1;
    // The hero may have begun to die while the spawn clip was playing, and "idle" must not then
    // replace the "destroying" clip.
    if (rir.destroying) co_return;
    rir.animator->Play("idle");
    co_await RunStates<RirState>(
        &rir, RirState::Wait, [this, &rir](RirState state) { return SessionPipeline(state, rir); },
        [&rir] { return rir.destroying; });
    if (!rir.destroying) rir.animator->Play("idle");
}

Task<RirState> RirController::SessionPipeline(RirState state, Rir& rir) {
    // Stored before the event goes out, so that a listener that reads `mode` finds the new state.
    rir.mode = state;
    Project::on_rir_state_changed.Raise(state);
    return SessionModes(state, rir);
}

Task<RirState> RirController::SessionModes(RirState state, Rir& rir) {
    switch (state) {
        case RirState::Wait:
            // Comes before the search for a target, so a knock-back still pending is played out
            // before the next approach.
            if (rir.knock_back) co_return RirState::KnockBack;
            rir.target = Rule().FirstTarget();
            co_return rir.target ? RirState::CheckStrike : RirState::Wait;
        case RirState::CheckStrike:
            co_return co_await CheckStrike(rir);
        case RirState::Move:
            co_await WalkTo(rir, attack_distance);
            // Each new approach begins with the left swing.
            attack_count_ = 0;
            // The mech may have killed it on the way.
            co_return IsAlive(rir.target.get()) ? RirState::Attack : RirState::Wait;
        case RirState::Attack:
            co_return co_await Attack(rir);
        case RirState::KnockBack:
            co_return co_await KnockBack(rir);
        case RirState::ReadyStrike:
            rir.target = Rule().FirstTarget();
            if (!CompareHP(rir)) co_return RirState::Wait;
            ShowEffectOn("DrillattackTextEffect", *rir.top);
            co_return RirState::Strike;
        case RirState::Strike:
            co_return co_await Strike(rir);
        case RirState::FinishStrike:
            // Does nothing of its own, but listeners of on_rir_state_changed are told through it
            // that the drilling is over.
            co_return RirState::Wait;
        case RirState::NA:
            break;
    }
    co_return RirState::NA;
}

Wait RirController::WalkTo(Rir& rir, double distance) {
    rir.target_distance = distance;
    rir.move = true;
    // Rir::OnUpdate clears `move` on arrival, but also when the target dies or play stops. The end
    // of this wait is therefore no proof that the target is in reach or alive.
    return Until([&rir] { return !rir.move; });
}

void RirController::StartRunning(Rir& rir) {
    rir.move_speed = AbilityAssistant::main().MoveSpeed();
    // One speed drives both the walk and the clip. The number is padded to two digits, so 2 gives
    // "move_02".
    rir.animator->Play(Format("move_{0:00}", Random::Shared().Integer(1, 4)), rir.move_speed);
}

Task<RirState> RirController::CheckStrike(Rir& rir) {
    StartRunning(rir);
    co_await WalkTo(rir, kStrikeDistance);
    // The start of an attack is announced only when the rule's IsFirst() holds. That event is what
    // sets the mech's `attacking` flag.
    if (!Rule().IsFirst()) co_return RirState::Move;
    Project::on_rir_attack_started.Raise();
    // Drilling starts only on an untouched enemy that one sure hit would kill; otherwise the hero
    // walks on to attack_distance and swings.
    co_return IRule::IsTargetFullHP(rir.target.get()) && CompareHP(rir) ? RirState::ReadyStrike
                                                                        : RirState::Move;
}

const char* RirController::RollSwing() {
    AbilityAssistant& ability = AbilityAssistant::main();
    if (!ability.RollCritical()) {
        attack_type_ = AttackType::attack;
        // Counts 0, 1, 2 give left, right, left. Critical swings leave the count alone, so the
        // sides still alternate across them.
        return attack_count_++ % 2 == 0 ? "left_attack" : "right_attack";
    }
    // The higher kinds are rolled only once a plain critical has succeeded, and the ultra roll
    // comes first, so it wins over a super critical.
    if (ability.RollUltraCritical()) {
        attack_type_ = AttackType::ultra_critical;
        return "ultra_attack";
    }
    if (ability.RollSuperCritical()) {
        attack_type_ = AttackType::super_critical;
        return "sb_attack";
    }
    attack_type_ = AttackType::critical;
    return "critical_attack";
}

Task<RirState> RirController::Attack(Rir& rir) {
    if (rir.knock_back) co_return RirState::KnockBack;
    const char* clip = RollSwing();
    rir.animator->Play(clip, AbilityAssistant::main().AttackSpeed());
    // A knock-back cuts the swing short instead of waiting for the clip to end.
    co_await Until([&] { return rir.knock_back || !rir.animator->IsPlaying(clip); });
    if (rir.knock_back) co_return RirState::KnockBack;
    co_return IsAlive(rir.target.get()) ? RirState::Attack : RirState::Wait;
}

Task<RirState> RirController::KnockBack(Rir& rir, bool spark) {
    if (spark) HitEffect::Show(rir.center->WorldPosition(), false);
    rir.animator->Play("knock_back");
    PlaySound("voice_knockback");
    const double x = rir.object().position.x;
    // A hero at x = 5 with a knock-back distance of 1 slides to 4, quickly at first and slower
    // towards the end.
    co_await TweenValue(rir, x, x - knock_back_distance, {kKnockBackSeconds, Ease::out_quart},
                        [&rir](double now) { rir.object().position.x = now; });
    // Cleared only after the slide, so a further knock-back rolled during it is dropped and does
    // not start a second slide.
    rir.knock_back = false;
    co_return RirState::Wait;
}

Task<RirState> RirController::Strike(Rir& rir) {
    if (!IsAlive(rir.target.get())) rir.target = Rule().FirstTarget();
    // With no enemy left the state stays Strike, so the hero is ready to drill the next one that
    // appears.
    if (!rir.target) co_return RirState::Strike;
    if (!CompareHP(rir)) co_return RirState::FinishStrike;
    if (Rule().IsFirst()) Project::on_rir_attack_started.Raise();

    rir.move_speed = AbilityAssistant::main().StrikeMoveSpeed();
    rir.animator->Play("drill_attack", rir.move_speed);
    // Takes the smaller of the target's distance() and 2, so the hero never aims to stop more than
    // 2 units short.
    co_await WalkTo(rir, std::min(rir.target->distance(), kStrikeDistance));

    // The walk also ends if the target died on the way, and then there is nothing to hit.
    if (IsAlive(rir.target.get())) {
        rir.target->OnHit(GetStrikeAttackType(), AttackSubjectType::rir);
        PlaySound("strike");
        GameCamera::main().Shake(0.1, 0.1);
    }
    // Dropping the target makes the next pass ask for the first enemy afresh and repeat the damage
    // test on it.
    rir.target = {};
    co_return RirState::Strike;
}

void RirController::OnAttack(Rir& rir) {
    // The target can die between the start of the swing and its blow.
    if (!IsAlive(rir.target.get())) return;
    rir.target->OnHit(attack_type_, AttackSubjectType::rir);
    switch (attack_type_) {
        case AttackType::critical:
            return PlayCritical("critical", "voice_critical", 0.25);
        case AttackType::super_critical:
            return PlayCritical("super_critical", "voice_super_critical", 0.5);
        case AttackType::ultra_critical:
            // Shares its sounds with the super critical and differs only in the stronger shake,
            // 0.6 against 0.5.
            return PlayCritical("super_critical", "voice_super_critical", 0.6);
        default:
            return PlaySound("attack");
    }
}

void RirController::OnHit(Rir& rir, double) {
    if (AbilityAssistant::main().RollKnockback()) {
        // No hp is taken off here.
        rir.knock_back = true;
    } else {
        HitEffect::Show(rir.center->WorldPosition(), false);
        ShowShield(rir, 0);
    }
}

void RirController::ShowShield(Rir& rir, double damage) {
    ShowEffectOn("KnockbackShield", *rir.center);
    // A damage of 0 passes DamageScore's test for negative values and leaves the number blank, so
    // only the dodge phrase is seen.
    DamageScore::Show(rir.top->WorldPosition(), damage, AttackType::knockback_dodge);
}

Routine RirController::Destroying(Rir& rir) {
    PlaySound("voice_rir_destroying");
    co_await rir.animator->PlayAndWait("destroying");
    co_await Seconds(1);
}

}  // namespace ember
