// Every figure on the field is a pooled view with a controller. All figures of a kind share the controller,
// so whatever differs between them lives in the view or in a running routine.
#pragma once

#include "engine/render/sorting.h"
#include "game/battle/battle_types.h"
#include "game/core/content_animator.h"
#include "game/core/view.h"

namespace ember {

class CharacterController : public Controller {
public:
    double knock_back_distance = 1;
    // How far from its target a figure stands to attack.
    double attack_distance = 1.5;
};

// What the hero, the mech and the enemies have in common, whatever their controller.
class Actor : public View {
public:
    // Returns it to the pool.
    void OnKill() override;

    // One frame's step toward `target`, which it never passes.
    static Vec2 GetNewPosition(Vec2 position, Vec2 target, double speed);

    Field<Object> root{this, "root"};
    // The animated body.
    Field<Object> main{this, "main"};
    Field<SortingGroup> sorting_group{this, "root"};
    // Where sparks appear, and where numbers and drops start.
    Field<Object> center{this, "position"};
    Field<Object> top{this, "top"};
    Ref<ContentAnimator> animator;
    // Dying, or not started yet: hits and targeting pass it by.
    bool destroying = false;

protected:
    // An attack clip has reached its blow.
    virtual void OnAttack() = 0;

    void OnLoad(const TemplateNode& node) override;

private:
    Subscription on_clip_event_;
};

template <class TController>
using Character = ViewOf<TController, Actor>;

inline bool IsAlive(const Actor* actor) {
    return actor && !actor->destroying;
}

}  // namespace ember
