/*
 * Ties the mech's life to its controller and moves it after the hero in the late update.
 */
#include "game/battle/actors/zodo.h"

#include "engine/scene/template_registry.h"
#include "engine/scene/time.h"
#include "game/battle/actors/trailing.h"
#include "game/core/project.h"

namespace ember {
namespace {

const ComponentClass<Zodo> kClass;

constexpr double kDistance = 1.35;
constexpr double kSmoothing = 3;

}  // namespace

void Zodo::PreBind() {
    destroying = false;
    attacking = false;
    controller().Setup(*this);
    // Must follow Setup, which sets `height`. A share of 1 puts the mech in its place at once.
    TrailHero(object(), kDistance, height, 1);
}

void Zodo::Bind() {
    disposer += Project::on_rir_attack_started.Subscribe([this] { controller().OnRirAttackStarted(*this); });
}

void Zodo::Playing() {
    SetVisible(true);
    Start(controller().Playing(*this));
}

Routine Zodo::Destroying() {
    destroying = true;
    co_await controller().Destroying(*this);
}

void Zodo::OnLateUpdate() {
    // A frame of 0.02 s covers 3 * 0.02 = 6% of the remaining way.
    if (IsBound()) TrailHero(object(), kDistance, height, kSmoothing * Time::main().delta);
}

}  // namespace ember
