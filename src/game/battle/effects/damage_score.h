#pragma once

#include "engine/canvas/text.h"
#include "game/battle/battle_types.h"
#include "game/core/effect.h"

namespace ember {

// The number that pops up from a hit, in the colour of its kind and under that kind's name.
class DamageScore final : public AnimationEffect {
public:
    // Nothing for a negative damage, or when the player has turned the numbers off.
    static void Show(Vec2 point, double damage, AttackType type);

private:
    struct Look {
        const char* phrase;
        Color color;
    };

    void OnLoad(const TemplateNode& node) override;
    Look LookOf(AttackType type) const;

    Field<Object> upright_{this, "upright"};
    Field<Text> txt_critical{this, "txt_critical"};
    Field<Text> txt_damage{this, "txt_damage"};
    Color normal_color_;
    Color knockback_dodge_color_;
    Color critical_color_;
    Color super_critical_color_;
    Color ultra_critical_color_;
};

}  // namespace ember
