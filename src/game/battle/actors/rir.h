#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/battle/actors/character.h"
#include "game/battle/actors/monster.h"
#include "game/core/effect.h"

namespace ember {

class Gauge;
class Rir;

// What drives the hero: a fighter on the field, or a doll on a page.
class IRirController : public CharacterController {
public:
    virtual void Setup(Rir& rir) = 0;
    virtual Routine Playing(Rir& rir) = 0;
    virtual Routine Destroying(Rir&) { co_return; }
    virtual void OnAttack(Rir&) {}
    virtual void OnHit(Rir&, double /*damage*/) {}
};

// The hero, pooled as "CS_01" and so on by costume.
class Rir final : public Character<IRirController> {
public:
    // Shows it and starts its life.
    void Playing();
    Routine Destroying();
    void OnHit(double damage);
    void SetupWeapon();

    // The glow of the running skill. It is seen only once the hero has landed.
    void ShowSkillAura(bool shown);
    bool has_skill_aura() const { return static_cast<bool>(skill_effect_); }

    RirState mode = RirState::NA;
    double hp = 0;
    bool knock_back = false;

    // A walk to `target_distance` before the target. `move` is cleared when it ends, for whatever reason.
    Lease<Monster> target;
    bool move = false;
    double move_speed = 0;
    double target_distance = 0;

    // The badge over its head, and in the modes its health bar; both go back to the pool with it.
    Lease<IContent> power_indicator;
    Lease<Gauge> hp_gauge;

private:
    void PreBind() override;
    void Bind() override;
    void OnRestore() override;
    void OnUpdate() override;
    void OnAttack() override { controller().OnAttack(*this); }

    Field<SpriteRenderer> left_weapon_{this, "WP_L_01"};
    Field<SpriteRenderer> right_weapon_{this, "WP_R_01"};
    Lease<IEffect> skill_effect_;
};

}  // namespace ember
