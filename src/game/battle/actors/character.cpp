/*
 * Finds a figure's animator on loading, turns its "OnAttack" clip event into a virtual call, and
 * returns the figure to the pool when it is killed.
 */
#include "game/battle/actors/character.h"

#include "engine/scene/template_node.h"
#include "engine/scene/time.h"
#include "game/core/pool_assistant.h"

namespace ember {

void Actor::OnLoad(const TemplateNode& node) {
    animator = object().Get<ContentAnimator>();
    if (!animator) animator = main->Get<ContentAnimator>();
    if (!animator) node.Fail("an actor needs clips");
    on_clip_event_ = animator->on_event.Subscribe([this](const std::string& event) {
        if (event == "OnAttack" && IsBound()) OnAttack();
    });
}

void Actor::OnKill() {
    // Set before the return to the pool, so that IsAlive already denies it.
    destroying = true;
    PoolAssistant::main().Restore(*this);
}

Vec2 Actor::GetNewPosition(Vec2 position, Vec2 target, double speed) {
    return MoveTowards(position, target, speed * Time::main().smooth_delta);
}

}  // namespace ember
