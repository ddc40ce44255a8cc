/*
 * Moves the rig to the hero's x after each frame's updates, and restarts the main stage once it
 * has come too far from the origin.
 */
#include "game/battle/field/follower.h"

#include "engine/scene/template_registry.h"
#include "engine/scene/time.h"
#include "game/battle/rule/rule.h"
#include "game/core/project.h"

namespace ember {
namespace {

const ComponentClass<Follower> kClass;

constexpr double kStrikeSmoothing = 10;

}  // namespace

void Follower::OnLateUpdate() {
    Session& session = Session::current();
    if (stop || !session.is_playing || !session.rule || !session.rule->rir) return;
    const Rir& hero = *session.rule->rir;
    // During a strike the rig lags behind: a frame of 0.02 s closes a fifth of the gap. The cap of
    // 1 keeps a long frame from overshooting.
    const double share =
        hero.mode == RirState::Strike ? std::min(Time::main().smooth_delta * kStrikeSmoothing, 1.0) : 1;
    object().position = Lerp(object().position, {hero.object().WorldPosition().x, 0}, share);
    if (object().position.x < kEndOfField) return;
    // Cleared first, so that the check at the top stops later frames from asking for another
    // restart.
    session.is_playing = false;
    Project::RunMainStage();
}

}  // namespace ember
