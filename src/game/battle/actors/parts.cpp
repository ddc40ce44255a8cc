/*
 * Keeps a pooled figure trailing the hero, with its picture chosen by id and its movement clip
 * driven by the hero's state. Play dresses, places and subscribes it, OnLateUpdate keeps it
 * following, and Destroying returns it to the pool.
 */
#include "game/battle/actors/parts.h"

#include "engine/scene/template_registry.h"
#include "engine/scene/time.h"
#include "game/battle/actors/trailing.h"
#include "game/battle/battle_types.h"
#include "game/core/pool_assistant.h"
#include "game/core/project.h"
#include "game/items/zodo_items.h"

namespace ember {
namespace {

const ComponentClass<Parts> kClass;

constexpr double kDistance = 0.5;
constexpr double kSmoothing = 10;

}  // namespace

void Parts::OnLoad(const TemplateNode& node) {
    height_ = node.Number("hover");
}

void Parts::Play(PartsID id) {
    id_ = id;
    Dress();
    TrailHero(object(), kDistance, height_, 1);
    // Shown only once dressed and placed, so that nothing of an earlier use is seen.
    SetVisible(true);
    on_hero_state_ = Project::on_rir_state_changed.Subscribe([this](RirState state) {
        using enum RirState;
        animator_->SetBool("IsMove", state == Move || state == KnockBack || state == Strike);
    });
}

void Parts::Dress() {
    picture_->SetSprite(PartPicture(id_));
}

Routine Parts::Destroying() {
    // Dropped first, so that the hero's changes no longer reach the animator during the last
    // second or in the pool.
    on_hero_state_.Reset();
    animator_->SetBool("IsCombine", true);
    co_await Seconds(1);
    PoolAssistant::main().Restore(*this);
}

void Parts::OnLateUpdate() {
    TrailHero(object(), kDistance, height_, kSmoothing * Time::kFixedDelta);
}

}  // namespace ember
