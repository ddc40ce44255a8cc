/*
 * Keeps the hero's body and weapons, and leaves its behaviour to the bound controller, which gets
 * the setup, the playing routine, the hits and the death. The walk alone runs here, frame by
 * frame. A controller sets `target`, `target_distance`, `move_speed` and then `move`, and waits
 * for `move` to fall.
 */
#include "game/battle/actors/rir.h"

#include "base/format.h"
#include "engine/scene/template_registry.h"
#include "game/battle/actors/gauge.h"
#include "game/battle/effects/particle_effect.h"
#include "game/battle/on_field.h"
#include "game/core/atlas_assistant.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

const ComponentClass<Rir> kClass;

}  // namespace

void Rir::PreBind() {
    mode = RirState::NA;
    move = false;
    main->SetActive(true);
    controller().Setup(*this);
}

void Rir::Bind() {
    // A weapon put in hand, here or on the equipment page.
    disposer += CurrentUser::main().refreshed.Subscribe([this] { SetupWeapon(); });
}

void Rir::OnRestore() {
    Release(power_indicator);
    Release(hp_gauge);
    Release(skill_effect_);
    Actor::OnRestore();
}

void Rir::Playing() {
    SetVisible(true);
    Start(controller().Playing(*this));
}

Routine Rir::Destroying() {
    // Set before the controller's routine starts, because RirController's state loop watches it in
    // order to stop.
    destroying = true;
    ShowSkillAura(false);
    co_await controller().Destroying(*this);
}

void Rir::OnHit(double damage) {
    if (visible()) controller().OnHit(*this, damage);
}

void Rir::SetupWeapon() {
    const CurrentUser& user = CurrentUser::main();
    left_weapon_->sprite = AtlasAssistant::GetIcon(Format("wp_{0}", user.left_weapon_id()));
    right_weapon_->sprite = AtlasAssistant::GetIcon(Format("wp_{0}", user.right_weapon_id()));
}

void Rir::ShowSkillAura(bool shown) {
    if (!shown) {
        Release(skill_effect_);
    } else if (!skill_effect_) {
        skill_effect_ = ParticleEffect::Show("SkillEffect", center->WorldPosition(), center.get());
    }
}

void Rir::OnUpdate() {
    if (!move) return;
    // A dead target or a stopped session also ends the walk, so whoever waited on `move` must
    // check the target again.
    move = Session::current().is_playing && IsAlive(target.get());
    if (!move) return;
    const Vec2 position = object().WorldPosition();
    const Vec2 destination = target->object().WorldPosition() - Vec2(target_distance, 0);
    // A hero already at or past the destination stays put rather than walk back, and `move` clears
    // in this same frame.
    const Vec2 next =
        position.x < destination.x ? GetNewPosition(position, destination, move_speed) : position;
    object().SetWorldPosition(next);
    move = next.x < destination.x;
}

}  // namespace ember
