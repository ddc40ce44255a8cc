#pragma once

#include "game/battle/actors/character.h"
#include "game/battle/actors/zodo_controller.h"

namespace ember {

// The combined mech, pooled as "Zodo_01" and so on by costume. It hovers behind the hero.
class Zodo final : public Character<ZodoController> {
public:
    // Shows it and starts its life.
    void Playing();
    // It leaves and returns to the pool.
    Routine Destroying();

    // The hero has started a fight that the mech has yet to answer.
    bool attacking = false;
    double height = 0;

private:
    void PreBind() override;
    void Bind() override;
    void OnLateUpdate() override;
    void OnAttack() override { controller().OnAttack(*this); }
};

}  // namespace ember
