/*
 * Declares a page that is filled once for a single ladder. Its field names follow the weapon
 * ladder, and the ring and pendant ladders reuse the first two title and value pairs for their own
 * figures.
 */
#pragma once

#include "game/equipment/mastery.h"
#include "game/ui/controls.h"

namespace ember {

class RewardItemCell;

// Follows a mastery grade-up: the grade reached, what the hero's numbers have become, and the grade's
// rewards.
class ProficiencyResultPage final : public Page {
public:
    static Ref<ProficiencyResultPage> OpenFor(Mastery::Kind kind);

private:
    void AfterBind() override { Setup(); }
    void Setup();

    Field<Image> grade{this, "grade"};
    Field<Text> txt_grade{this, "txt_grade"};
    Field<Text> attack_title{this, "attack_title"};
    Field<Text> attack{this, "attack"};
    Field<Text> critical_damage_title{this, "critical_damage_title"};
    Field<Text> critical_damage{this, "critical_damage"};
    // Switched on for the weapon ladder alone, like `go_knockback_dodge`.
    Field<Object> go_super_critical_damage{this, "go_super_critical_damage"};
    Field<Text> super_critical_damage{this, "super_critical_damage"};
    Field<Object> go_knockback_dodge{this, "go_knockback_dodge"};
    Field<Text> knockback_dodge{this, "knockback_dodge"};
    Field<Object> reward_contents{this, "reward_contents"};
    // Set by OpenFor; Setup reads it to choose the ladder and its wording.
    Mastery::Kind kind_ = Mastery::Kind::weapon;
};

}  // namespace ember
