/*
 * Drives the mech with one loop that either answers the hero's attack signal or copies his walking
 * and idling. The signal only sets `attacking`, and the loop picks it up on a later step. Damage
 * is dealt in OnAttack, apart from the loop.
 */
#include "game/battle/actors/zodo_controller.h"

#include "base/format.h"
#include "base/random.h"
#include "game/battle/rule/rule.h"
#include "game/core/audio_assistant.h"
#include "game/core/game_camera.h"
#include "game/items/ability_assistant.h"

namespace ember {
namespace {

constexpr double kHeight = 0.8;
constexpr double kScale = 0.8;
constexpr double kFadeSeconds = 0.25;

bool IsUnderWay(RirState state) {
    using enum RirState;
    // Attack and ReadyStrike are absent, so the mech idles while the hero stands and swings.
    return state == CheckStrike || state == Move || state == KnockBack || state == Strike;
}

}  // namespace

void ZodoController::Setup(Zodo& mech) {
    mech.height = kHeight;
    mech.root->scale = {kScale, kScale};
}

Routine ZodoController::Playing(Zodo& mech) {
    co_await mech.animator->PlayAndWait("appear");
    while (Session::current().is_playing && !mech.destroying) {
        if (mech.attacking && IRule::LivingHero()) {
            if (AbilityAssistant::main().RollZodoAttack()) {
                AbilityAssistant::main().StartMoveSpeedBuff();
                co_await Attack(mech);
            }
            // Cleared whether or not the roll succeeded, so one signal gives one roll. A signal
            // that arrives during the attack clip is cleared with it.
            mech.attacking = false;
        } else {
            MirrorHero(mech);
        }
        co_await NextFixedStep();
    }
    // A mech being destroyed is left alone, since this fade would cut off its "disappear" clip.
    if (!mech.destroying) mech.animator->CrossFade("idle", kFadeSeconds);
}

void ZodoController::MirrorHero(Zodo& mech) {
    const Rir* hero = IRule::LivingHero();
    mech.animator->CrossFade(hero && IsUnderWay(hero->mode) ? "move" : "idle", kFadeSeconds);
}

Wait ZodoController::Attack(Zodo& mech) {
    const std::string clip = Format("attack_{0:00}", Random::Shared().Integer(1, 4));
    mech.animator->CrossFade(clip, kFadeSeconds);
    // The clip name is captured by value because the wait outlives this function's local string.
    return Until([&mech, clip] { return !mech.animator->IsPlaying(clip); });
}

void ZodoController::OnRirAttackStarted(Zodo& mech) {
    mech.attacking = true;
}

void ZodoController::OnAttack(Zodo&) {
    const IRule* rule = IRule::Current();
    if (!rule || !Session::current().is_playing) return;
    // A copy, because every kill takes its enemy off the rule's list at once.
    for (const Lease<Monster>& target : std::vector(rule->targets)) {
        if (target) target->OnHit(AttackType::zodo_attack, AttackSubjectType::zodo);
    }
    PlaySound("zodo_attack");
    GameCamera::main().Shake(0.5, 0.5);
}

Routine ZodoController::Destroying(Zodo& mech) {
    co_await mech.animator->PlayAndWait("disappear");
    co_await Seconds(0.1);
    mech.OnKill();
}

}  // namespace ember
