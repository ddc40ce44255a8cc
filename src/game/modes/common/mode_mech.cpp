#include "game/modes/common/mode_mech.h"

#include "game/battle/actors/zodo.h"
#include "game/battle/rule/rule.h"
#include "game/items/ability_assistant.h"

namespace ember {
namespace {

constexpr double kStep = 0.1;

}  // namespace

Routine FollowingMechController::Playing(Zodo& mech) {
    co_await mech.animator->PlayAndWait("appear");
    mech.animator->Play("idle");
    // What it follows and whether it has rolled for it belong to this mech, not to the shared controller.
    Lease<Monster> target;
    bool rolled = false;
    while (Session::current().is_playing && !mech.destroying) {
        const Rir* hero = IRule::LivingHero();
        if (!hero) break;
        if (hero->target && hero->target != target) {
            target = hero->target;
            rolled = false;
        }
        if (!rolled && IsAlive(target.get()) && target->distance() <= attack_distance) {
            rolled = true;
            if (AbilityAssistant::main().RollZodoAttack()) {
                co_await Attack(mech);
                mech.animator->Play("idle");
            }
        } else {
            MirrorHero(mech);
        }
        co_await Seconds(kStep);
    }
}

}  // namespace ember
